#pragma once

#include <vector>

#include "ai/ai_base.h"

// A game between two computer players, for tools and tests.
struct SelfPlayGame {
    static constexpr int kDraw = -1;
    static constexpr int kMoveLimit = 1000;

    std::vector<Te> moves;
    int winner = kDraw;

    // Gives the players their sides and plays until mate, resignation, fourfold repetition (lost by a side
    // that checked all the way) or the move limit. A player that uses the book plays any of its moves.
    // Throws std::logic_error when a player makes an illegal move.
    static SelfPlayGame Play(AIBase& first, AIBase& second, const Kyokumen& start = Kyokumen::Start(),
                             int moveLimit = kMoveLimit);
};
