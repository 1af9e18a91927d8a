#pragma once

#include "ai/ai_base.h"
#include "ai/kp.h"

// A plain alpha-beta player that tries every move, in levels 0 to 4. Level 0 is also the static evaluator
// behind the gauge.
class AI1 : public AIBase {
public:
    // The bound of the search; a side without a move is worth its negative.
    static constexpr int INFINITE = 99999;

    // The table must outlive the player.
    explicit AI1(const KP::Table& kpTable = KP::kp()) : kpTable(kpTable) {}

    void Configure(int aiLevel) override;
    int GetDepthMax() const { return depthMax; }

    // The static value for `sengo`. In the first moves of a game it carries noise, so that games differ.
    int Evaluate(int sengo, const Kyokumen& k) const;

protected:
    Routine DetermineMove() override;

    // Searches `kyokumen` for `turn`, one move a frame, and sets `bestTe` and `bestVal`.
    virtual Routine AlphaBeta();
    // The value of `kyokumen` for `sengo`, who is to move `depth` plies below the root.
    virtual int AlphaBetaNonRoot(int sengo, int depth, int alpha, int beta);

    // The best value among `moves`, or the first that reaches `beta`.
    int SearchMoves(MoveList& moves, int sengo, int depth, int alpha, int beta);
    // Makes `te` the best move if it is better than those before it. True when none can be better still.
    bool SearchRootMove(Te& te);

    // How far Evaluate may stray either way at this point of the game.
    int CurrentNoise() const;
    // Turns a value for the first player into one for `sengo`, with that much noise.
    static int ForSide(int sengo, int value, int noise);

    const KP::Table& kpTable;
    int depthMax = 5;
    int evaluationNoise = 0;

private:
    int SearchMove(Te& te, int sengo, int depth, int alpha, int beta);
};
