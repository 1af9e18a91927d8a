#pragma once

#include "ai/ai_base.h"

// Plays any legal move.
class RandomAI : public AIBase {
public:
    // Each with the same chance; the zero move when there is none.
    static Te AnyOf(const MoveList& moves);

protected:
    Routine DetermineMove() override;
};
