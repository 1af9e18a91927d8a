#pragma once

#include "ai/neighbor_holder.h"
#include "ai/tools/ai_for_learning.h"

// Trains a player's tables towards preferring the moves of the model games.
class ParameterTuner {
public:
    // Configures the player and rebuilds the holder's table. Both must outlive the tuner.
    ParameterTuner(AIforLearning& ai, NeighborHolder& neighborHolder);

    // One pass: walks a random line of the model games, compares the most played move of each position with
    // every other, and takes a step of size `alpha` down the gradient, with the weight decay `lambda`.
    void StartTuning(float alpha, float lambda);

    // The sigmoid of a difference in value, and its slope, which is the weight of a comparison.
    static float T(float x);
    static float Sigmoid(float x) { return T(x) * (1 - T(x)); }

private:
    // Where a move leads after the best reply, and what that is worth to the side that replied.
    struct Outcome {
        Kyokumen leaf;
        float value;
    };

    void Walk(LayoutTables& steps);
    void Compare(const Kyokumen& k, const Te& pro, const MoveList& legalMoves, LayoutTables& steps);
    Outcome Follow(Kyokumen k, const Te& te);

    AIforLearning& ai;
    const NeighborHolder& neighborHolder;
};
