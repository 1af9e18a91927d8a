#pragma once

#include <functional>
#include <memory>

#include "ai/ai1.h"
#include "ai/player_type.h"

// Makes the computer players of one board screen, which keeps it as a member.
struct AIFactory {
    // Both are handed to every player; see AIBase.
    std::function<int()> GetFullGameTurn = [] { return 0; };
    bool usesBook = true;

    // A new, configured player. From Cpu8 to Cpu15 it is a KestrelAI, and making one starts a new game in
    // MLayer. A type that names no computer gives the random player.
    std::unique_ptr<AIBase> Create(PlayerType playerType, int turn) const;

    // The static evaluator, for AI1::Evaluate.
    std::unique_ptr<AI1> GetSituationAI() const;
};
