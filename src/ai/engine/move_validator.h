#pragma once

#include "ai/engine/engine_formats.h"

// What the mirror knows of the rules, in the engine's formats.
struct MoveValidator {
    // A move is possible when its code is not negative.
    static constexpr int KR_OK = 0;
    static constexpr int KR_NARUABLE = 1;  // may promote
    static constexpr int KR_MUSTNARU = 2;
    static constexpr int KR_CANTMOVE = -2;      // the dropped piece could never move
    static constexpr int KR_NIHU = -3;          // a second pawn on the file
    static constexpr int KR_UTSU_DSTKOMA = -4;  // a drop on an occupied cell
    static constexpr int KR_NOKOMA = -5;
    static constexpr int KR_POS_ERR = -6;

    // Whether the piece `nKoma` can go or be dropped there. Checks are not considered.
    static int CheckMoveablePos(const EnginePosition& position, int nSrcPos, int nDstPos, int nKoma);
    // Whether the king of `side` is attacked.
    static bool CheckOuteStatus(const EnginePosition& position, int side);
};
