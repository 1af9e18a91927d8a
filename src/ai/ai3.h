#pragma once

#include "ai/ai2.h"
#include "ai/neighbor_holder.h"

// AI2, but in a position from the model games it considers only the moves played there.
class AI3 : public AI2 {
public:
    explicit AI3(NeighborHolder& neighborHolder = NeighborHolder::Instance())
        : neighborHolder(neighborHolder) {}

    // Takes AI2's levels, and rebuilds the holder's table for all who share it.
    void Configure(int aiLevel) override;

protected:
    MoveList CalculateNeighbors(int sengo, int wanted) override;

private:
    NeighborHolder& neighborHolder;
};
