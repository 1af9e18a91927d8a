/*
 * Draws an index into the legal moves; an empty list never reaches Random.
 */
#include "ai/random_ai.h"

#include "platform/random.h"

Te RandomAI::AnyOf(const MoveList& moves) {
    return moves.empty() ? Te() : moves[Random::Range(0, moves.size())];
}

Routine RandomAI::DetermineMove() {
    bestTe = AnyOf(kyokumen.MakeMoves(turn));
    SetProgressRate(1);
    co_return;
}
