/*
 * Keeps the wording of the board screens as constants, each in Japanese, English and Chinese in
 * that order. Position alone ties a word to its language, so a new entry must keep the order.
 * SideName picks its word at the time of the call.
 */
#pragma once

#include "app/l10n/language.h"

// The words of the board screens. The controllers inherit them.
struct BoardTexts {
    static constexpr Trilingual playerNameString{"プレイヤー", "Player", "玩家"};
    static constexpr Trilingual aiteString{"対戦相手", "Opponent", "对战对手"};
    static constexpr Trilingual senteString{"先手", "Black", "先手"};
    static constexpr Trilingual goteString{"後手", "White", "后手"};
    static constexpr Trilingual tuminasiString{"詰みはありません", "There is no checkmate.", "没有将死"};

    static constexpr Trilingual turnString{"ターン", "Turn", "回合"};
    static constexpr Trilingual syozisuuString{"所持数", "The number of possession", "持有数量"};
    static constexpr Trilingual tedumeString{"手詰め", "move mate", "走投无路"};
    static constexpr Trilingual tyutoString{"チュートリアル", "Tutorial", "教程"};
    static constexpr Trilingual hayatumeString{"早詰将棋", "Challenge", "早诘将棋"};
    static constexpr Trilingual seikaiString{"正解", "Answer", "解答正确"};
    static constexpr Trilingual byouString{"秒", "Seconds", "秒"};
    static constexpr Trilingual temeString{"手目", "move", "第"};
    // Japanese puts its word after the number, as in 5手目, while Chinese encloses the number, as in
    // 第5手. This is the closing part.
    static constexpr const char* temeString2_ch = "手";
    static constexpr Trilingual monnseikaiString{"問正解", "", "问解答正确"};

    // Every side other than 0 counts as White.
    static QString SideName(int side) { return (side == 0 ? senteString : goteString).Now(); }
};
