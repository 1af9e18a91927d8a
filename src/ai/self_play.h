#pragma once

#include <array>
#include <vector>

#include "ai/ai_base.h"

// A game between two computer players, for tools and tests.
struct SelfPlayGame {
    static constexpr int kDraw = -1;
    static constexpr int kMoveLimit = 1000;

    std::vector<Te> moves;
    int winner = kDraw;
    // The seconds that each side took to choose its moves.
    std::array<double, 2> secondsThinking{};

    // Gives the players their sides and plays until mate, resignation, fourfold repetition (lost by a side
    // that checked all the way) or the move limit. A player that uses the book plays from it as the game
    // does. Throws std::logic_error when a player makes an illegal move.
    static SelfPlayGame Play(AIBase& first, AIBase& second, const Kyokumen& start = Kyokumen::Start(),
                             int moveLimit = kMoveLimit);
};
