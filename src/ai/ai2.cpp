/*
 * Narrows the alpha-beta search to a few promising moves and adds a mate solver. At the root it
 * first looks for a mate of its own, then takes book moves or ordered neighbours, drops those that
 * allow a mate and searches the rest. Below the root only the best `maxChildNum` moves by static
 * value are followed.
 */
#include "ai/ai2.h"

#include <algorithm>
#include <numeric>

#include "ai/evaluation.h"
#include "ai/opening_book_manager.h"

namespace {

constexpr struct {
    int maxChildNum;
    int depthMax;
    int evaluationNoise;
    int checkmateDepthMax;
} kLevels[AI2::kLevelCount] = {
    {10, 1, 500, 1}, {100, 1, 100, 1}, {10, 3, 100, 1}, {70, 3, 40, 3},
    {3, 7, 50, 3},   {7, 5, 100, 5},   {15, 5, 40, 5},
};

}  // namespace

AI2::AI2(const KP::Table& kpTable) : AI1(kpTable) { solver.nodesMax = checkmateNodesMax; }

void AI2::Configure(int aiLevel) {
    // An unknown level falls back to the strongest row, the last one.
    const auto& level = kLevels[aiLevel >= 0 && aiLevel < kLevelCount ? aiLevel : kLevelCount - 1];
    maxChildNum = level.maxChildNum;
    depthMax = level.depthMax;
    evaluationNoise = level.evaluationNoise;
    checkmateDepthMax = level.checkmateDepthMax;
}

Routine AI2::AlphaBeta() {
    if (solver.ComputeCheckmate(turn, kyokumen, checkmateDepthMax) > 0) {
        bestTe = solver.GetAttackTe();
        bestVal = INFINITE;
        co_return;
    }
    MoveList candidates = RootCandidates();
    if (candidates.empty()) co_return;
    // It plays on even when every move loses.
    bestTe = candidates[0];
    // This may empty the list, in which case the move chosen above stands.
    DropMovesThatAllowMate(candidates);
    if (!candidates.empty()) bestTe = candidates[0];

    candidates.Truncate(maxChildNum);
    for (int i = 0; i < candidates.size(); ++i) {
        if (SearchRootMove(candidates[i])) break;
        SetProgressRate(i, candidates.size());
        co_await NextFrame();
    }
}

int AI2::AlphaBetaNonRoot(int sengo, int depth, int alpha, int beta) {
    MoveList candidates = CalculateNeighbors(sengo, maxChildNum);
    candidates.Truncate(maxChildNum);
    return SearchMoves(candidates, sengo, depth, alpha, beta);
}

MoveList AI2::CalculateNeighbors(int sengo, int wanted) { return CalculateOrderedNeighbors(sengo, wanted); }

MoveList AI2::CalculateOrderedNeighbors(int sengo, int wanted) {
    MoveList moves = kyokumen.MakeMoves(sengo);
    int values[MoveList::kCapacity];
    Evaluation::EvaluateMoves(kpTable, sengo, kyokumen, moves, values);
    const int noise = CurrentNoise();
    // The noise goes in before the sorting, so early in a game it also changes which moves are
    // searched at all.
    for (int& value : std::span(values, moves.size())) value = ForSide(sengo, value, noise);

    int order[MoveList::kCapacity];
    const int count = std::min(wanted, moves.size());
    std::iota(order, order + moves.size(), 0);
    // Equal values fall back to the index, which keeps the order definite; only the first `count`
    // places are sorted.
    std::partial_sort(order, order + count, order + moves.size(),
                      [&](int a, int b) { return values[a] != values[b] ? values[a] > values[b] : a < b; });
    MoveList ordered;
    for (int index : std::span(order, count)) ordered.push_back(moves[index]);
    return ordered;
}

MoveList AI2::RootCandidates() {
    const MoveList bookMoves = usesBook ? OpeningBookManager::BookMoves(kyokumen, turn) : MoveList();
    // All of them, since the mate filter may drop any number.
    return bookMoves.empty() ? CalculateNeighbors(turn, MoveList::kCapacity) : bookMoves;
}

void AI2::DropMovesThatAllowMate(MoveList& candidates) {
    const auto allowsMate = [&](Te& te) {
        const ScopedMove made(kyokumen, turn, te);
        // The opponent's mate is sought two plies shallower, but at least one deep: a limit of 5
        // gives 3, and 1 stays 1. Any result other than 0 drops the move.
        return solver.ComputeCheckmate(1 - turn, kyokumen, std::max(1, checkmateDepthMax - 2)) != 0;
    };
    // Candidates behind the first `maxChildNum` survivors are never searched, so they need no test.
    int place = 0;
    // The node budget is shared by all candidates. Once it is exceeded, the rest stay in the list
    // untested.
    for (int nodes = 0; place < std::min(candidates.size(), maxChildNum) && nodes <= checkmateNodesMax;
         nodes += solver.GetNodesCount()) {
        if (allowsMate(candidates[place])) {
            // `place` stays, as the next candidate moves into the gap.
            candidates.erase(&candidates[place]);
        } else {
            ++place;
        }
    }
}
