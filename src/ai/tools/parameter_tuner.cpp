/*
 * Moves the tables so that the model games' moves come out ahead of the other legal moves. Walk
 * follows one random line, Compare sets the model move of each position against the rest, and
 * Follow finds where a move leads. Their corrections gather in a separate LayoutTables, so the
 * player's tables stay unchanged until the walk is over.
 */
#include "ai/tools/parameter_tuner.h"

#include <cmath>
#include <set>

#include "platform/random.h"

namespace {

constexpr float sigCoef = 0.0274f;

// Each as often as it was played.
Te DrawMove(const std::vector<NeighborHolder::TeElem>& played) {
    int total = 0;
    for (const auto& elem : played) total += elem.numAppearance;
    // With counts 5, 3 and 2, a draw of 0 to 4 takes the first move, 5 to 7 the second and 8 or 9
    // the third. The list must not be empty.
    int rest = Random::Range(0, total);
    return std::ranges::find_if(played, [&](const auto& elem) { return (rest -= elem.numAppearance) < 0; })
        ->te;
}

void TakeStep(std::vector<float>& table, const std::vector<float>& steps, float alpha, float lambda) {
    for (std::size_t index = 0; index < table.size(); ++index) {
        // The decay pulls even an entry without a step toward 0. With alpha 0.7 and lambda
        // 0.000625, an entry of 100 and a step of 0.2 give 100 + 0.7 * (0.2 - 0.0625) = 100.09625.
        table[index] += alpha * (steps[index] - lambda * table[index]);
    }
}

}  // namespace

ParameterTuner::ParameterTuner(AIforLearning& ai, NeighborHolder& neighborHolder)
    : ai(ai), neighborHolder(neighborHolder) {
    ai.Init(0, 0);
    neighborHolder.SetReferredHeight(NeighborHolder::kWholeBoard);
    neighborHolder.GenerateHashMap();
}

float ParameterTuner::T(float x) { return 1 / (1 + std::exp(-sigCoef * x)); }

void ParameterTuner::StartTuning(float alpha, float lambda) {
    LayoutTables steps;
    Walk(steps);
    TakeStep(ai.tables.KP, steps.KP, alpha, lambda);
    TakeStep(ai.tables.KKP, steps.KKP, alpha, lambda);
}

// The board is turned after each move, so that the side to move is always side 0.
void ParameterTuner::Walk(LayoutTables& steps) {
    Kyokumen k;
    k.InitLayout();
    // A game that repeats itself would otherwise lead round and round.
    for (std::set<std::uint64_t> path; path.insert(neighborHolder.GetHashKey(k, 0)).second; k.Reverse()) {
        const std::vector<NeighborHolder::TeElem>& played = neighborHolder.GetNeighbors(k, 0);
        const MoveList legalMoves = k.MakeMoves(0);
        // With a single legal move there is nothing to compare.
        if (played.empty() || legalMoves.size() < 2) return;
        Compare(k, played.front().te, legalMoves, steps);
        k.Move(0, DrawMove(played));
    }
}

void ParameterTuner::Compare(const Kyokumen& k, const Te& pro, const MoveList& legalMoves,
                             LayoutTables& steps) {
    const Outcome model = Follow(k, pro);
    float totalWeight = 0;
    for (const Te& te : legalMoves) {
        if (te == pro) continue;
        const Outcome other = Follow(k, te);
        // Values are the replying side's, so a positive difference means the model move looks
        // worse. The weight peaks at 0.25 when both are equal and falls off either way.
        const float weight = Sigmoid(model.value - other.value);
        steps.Raise(other.leaf, -weight);
        totalWeight += weight;
    }
    // The sum balances what the others lost: an entry that has the same part in every leaf ends up
    // with no step.
    steps.Raise(model.leaf, totalWeight);
}

ParameterTuner::Outcome ParameterTuner::Follow(Kyokumen k, const Te& te) {
    k.Move(0, te);
    const float value = ai.DetermineMove(ai.GetDepthMax(), k, 1);
    int side = 0;
    // The side flips before each move, so the first reply is side 1's.
    for (const Te& reply : ai.bestFlow) k.Move(side = 1 - side, reply);
    return {k, value};
}
