#pragma once

#include "ai/ai_base.h"
#include "ai/neighbor_holder.h"

// Plays a move that the model games played with the same three home ranks, or else any move.
class ProMimicAI : public AIBase {
public:
    explicit ProMimicAI(NeighborHolder& neighborHolder = NeighborHolder::Instance())
        : neighborHolder(neighborHolder) {}

    // Rebuilds the holder's table, for all who share it.
    void Configure(int aiLevel) override;

protected:
    Routine DetermineMove() override;

private:
    NeighborHolder& neighborHolder;
};
