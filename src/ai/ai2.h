#pragma once

#include "ai/ai1.h"
#include "ai/mate/pns_solver.h"

// The opponent of Cpu1 to Cpu7 (levels 0 to 6). It mates if it can, keeps to the book, avoids moves that
// allow a short mate, and searches only the moves that look best at first sight.
class AI2 : public AI1 {
public:
    static constexpr int kLevelCount = 7;

    explicit AI2(const KP::Table& kpTable = KP::kp());

    // Any other level plays as the strongest.
    void Configure(int aiLevel) override;

protected:
    Routine AlphaBeta() override;
    int AlphaBetaNonRoot(int sengo, int depth, int alpha, int beta) override;

    // The moves worth searching in `kyokumen`, the most promising first; the best `wanted` are enough.
    virtual MoveList CalculateNeighbors(int sengo, int wanted);

private:
    // The budget of the mate filter for one turn, and of any single search for a mate.
    static constexpr int checkmateNodesMax = 10000;

    MoveList CalculateOrderedNeighbors(int sengo, int wanted);
    MoveList RootCandidates();
    void DropMovesThatAllowMate(MoveList& candidates);

    PNSSolver solver;
    int maxChildNum = 10;
    int checkmateDepthMax = 3;
};
