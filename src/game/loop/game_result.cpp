/*
 * Words the result of a finished game in the current language. A draw is told apart first, as a
 * repetition or as the move limit. Otherwise the side's name is joined to the reason it lost, and
 * a loss with no reason flagged is told as the other side's win.
 */
#include "game/loop/game_result.h"

#include "game/board/board_texts.h"

namespace {

constexpr Trilingual touryouString{"が投了しました", " resignation.", "方认输"};
constexpr Trilingual katiString{"の勝ちです", " win.", "获胜"};
constexpr Trilingual timeOutString{"の時間切れです", " Time out.", "时间到"};
constexpr Trilingual tenhikiString{"四回同じ局面が現れました。\n千日手が成立し、引き分けです",
                                   "The same aspect appeared four times. Draw by repetition of moves.",
                                   "出现了4次相同的局面。\n千日手成立，棋局为平局"};
constexpr Trilingual ten1String{"四回同じ局面が現れたので千日手です\n",
                                "The same position appeared four times.\n",
                                "出现了4次相同的局面，因此是千日手，\n由于"};
constexpr Trilingual ten2String{"は王手をかけていたので反則負けです", " loses by a foul for giving check.",
                                "玩家为将军一方，所以是犯规输棋"};
constexpr Trilingual hikiwakeString{"手を超えたため、引き分けです",
                                    "It is a draw because it exceeded the regulation number.", "由于超过"};
constexpr char hikiwakeString2_ch[] = "手棋，因此是平局";

}  // namespace

QString GameResult::Message(int maxTurn) const {
    if (IsDraw()) {
        if (sennchite) return tenhikiString.Now();
        const QString limit = QString::number(maxTurn);
        // Chinese puts the number inside the sentence and so needs a second part after it; the
        // other languages start with the number. A limit of 256 gives "由于超过256手棋，因此是平局" or
        // "256手を超えたため、引き分けです".
        return Language::NowLanguage == Language::Chinese ? hikiwakeString.Now() + limit + hikiwakeString2_ch
                                                          : limit + hikiwakeString.Now();
    }
    const QString loserName = BoardTexts::SideName(loser);
    if (timeOut) return loserName + timeOutString.Now();
    // A repetition that has a loser is a foul by perpetual check, not a draw. The first text ends
    // where the loser's name must follow.
    if (sennchite) return ten1String.Now() + loserName + ten2String.Now();
    if (resignation) return loserName + touryouString.Now();
    // IsDraw() has ruled out everything but 0 and 1, so 1 - loser is the winner.
    return BoardTexts::SideName(1 - loser) + katiString.Now();
}
