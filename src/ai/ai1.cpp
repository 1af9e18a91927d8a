/*
 * Picks a move by a depth-limited alpha-beta search over all moves, yielding a frame before each
 * root move. Values are always those of the side to move, so each ply negates the result of the
 * one below.
 */
#include "ai/ai1.h"

#include "ai/evaluation.h"
#include "ai/exchange.h"
#include "platform/random.h"

namespace {

constexpr int kLastNoisyTurn = 10;
constexpr int kAlmostDone = 99;

constexpr struct {
    int depthMax;
    int evaluationNoise;
} kLevels[] = {{1, 100}, {1, 20}, {2, 20}, {2, 20}, {3, 20}};

}  // namespace

void AI1::Configure(int aiLevel) {
    // An unknown level leaves the settings as they are.
    if (aiLevel < 0 || aiLevel >= std::ssize(kLevels)) return;
    depthMax = kLevels[aiLevel].depthMax;
    evaluationNoise = kLevels[aiLevel].evaluationNoise;
}

int AI1::Evaluate(int sengo, const Kyokumen& k) const {
    return ForSide(sengo, Evaluation::Evaluate(kpTable, k), CurrentNoise());
}

int AI1::CurrentNoise() const { return GetFullGameTurn() <= kLastNoisyTurn ? evaluationNoise : 0; }

int AI1::ForSide(int sengo, int value, int noise) {
    return (sengo == 1 ? -value : value) + (noise > 0 ? Random::Range(-noise, noise + 1) : 0);
}

Routine AI1::DetermineMove() {
    bestVal = -INFINITE;
    co_await AlphaBeta();
    SetProgressRate(1);
}

Routine AI1::AlphaBeta() {
    MoveList moves = kyokumen.MakeMoves(turn);
    for (int i = 0; i < moves.size(); ++i) {
        // With more than a hundred moves, rounding up would report the end too early.
        SetProgressRate(i, moves.size());
        // At move 299 of 300 the rate could round to 100, so it stops at 99 until DetermineMove
        // sets the end.
        progressRate = std::min(progressRate, kAlmostDone);
        co_await NextFrame();
        if (SearchRootMove(moves[i])) break;
    }
}

int AI1::AlphaBetaNonRoot(int sengo, int depth, int alpha, int beta) {
    MoveList moves = kyokumen.MakeMoves(sengo);
    return SearchMoves(moves, sengo, depth, alpha, beta);
}

bool AI1::SearchRootMove(Te& te) {
    const int value = SearchMove(te, turn, 0, bestVal, INFINITE);
    if (value > bestVal) {
        bestVal = value;
        bestTe = te;
    }
    return bestVal >= INFINITE;
}

int AI1::SearchMoves(MoveList& moves, int sengo, int depth, int alpha, int beta) {
    // A side without moves returns -99999, which its opponent sees as 99999; at the root that ends
    // the search.
    int best = -INFINITE;
    for (Te& te : moves) {
        best = std::max(best, SearchMove(te, sengo, depth, std::max(best, alpha), beta));
        if (best >= beta) break;
    }
    return best;
}

int AI1::SearchMove(Te& te, int sengo, int depth, int alpha, int beta) {
    const ScopedMove made(kyokumen, sengo, te);
    // With depthMax 1 the root move itself is the leaf. The exchange search is added to the static
    // value.
    if (depth + 1 >= depthMax) return Evaluate(sengo, kyokumen) + qSearch(kExchangeDepth, kyokumen, te);
    // The opponent's window is this one negated with its ends swapped.
    return -AlphaBetaNonRoot(1 - sengo, depth + 1, -beta, -alpha);
}
