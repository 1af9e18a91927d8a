/*
 * Tries each legal reply and keeps the first that the solver finds no mate against, or else the
 * one mated latest.
 */
#include "ai/checkmate_ai.h"

Routine CheckmateAI::DetermineMove() {
    MoveList replies = kyokumen.MakeMoves(turn);
    int longest = 0;
    for (Te& reply : replies) {
        const ScopedMove made(kyokumen, turn, reply);
        const int plies = solver.ComputeCheckmate(1 - turn, kyokumen, depthMax - 2);
        // Zero means no mate within the three plies left, which ends the search.
        if (plies == 0 || plies > longest) bestTe = reply;
        if (plies == 0) break;
        longest = std::max(longest, plies);
    }
    SetProgressRate(1);
    co_return;
}
