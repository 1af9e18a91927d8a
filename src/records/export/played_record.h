#pragma once

#include "records/codec/kifu_data.h"
#include "rules/kyokumen.h"

// A record played through from its start position. Its moves must be legal.
struct PlayedRecord {
    // Mate is written as a resignation, and so is a loss on time.
    enum Ending { Resignation, Repetition, OtherDraw, PerpetualCheck };

    explicit PlayedRecord(const KifuData& record);

    Kyokumen start;
    // Each names the piece before the move.
    std::vector<Te> moves;
    // Found from the moves, since many records do not say how they ended.
    Ending ending = Resignation;
};
