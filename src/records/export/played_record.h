#pragma once

#include "kifu/codec/kifu_data.h"
#include "rules/kyokumen.h"

// A record played through from its start position, seated as the readers of the exported formats expect:
// in a handicap game the giver sits at the top as the second colour and moves first. Its moves must be legal.
struct PlayedRecord {
    // The record's own ending is not kept, so it is found from the moves and the result; a loss on time
    // cannot be told from a resignation.
    enum Ending { Resignation, Mate, Repetition, MoveLimit, PerpetualCheck };

    explicit PlayedRecord(const KifuData& record);

    bool IsHandicap() const { return firstSide != 0; }
    // The colour of the move at `ply`: 0 Black, 1 White.
    int SideOf(qsizetype ply) const { return int((firstSide + ply) % 2); }

    Kyokumen start;
    int firstSide = 0;
    // Each names the piece before the move.
    std::vector<Te> moves;
    Ending ending = Resignation;
};
