/*
 * Limits the inherited search to the moves that the neighbour table holds for a position, with
 * AI2's own choice when it holds none.
 */
#include "ai/ai3.h"

void AI3::Configure(int aiLevel) {
    AI2::Configure(aiLevel);
    neighborHolder.SetReferredHeight(NeighborHolder::kWholeBoard);
    neighborHolder.GenerateHashMap();
}

MoveList AI3::CalculateNeighbors(int sengo, int wanted) {
    const MoveList played = neighborHolder.GetLegalNeighbors(kyokumen, sengo);
    return played.empty() ? AI2::CalculateNeighbors(sengo, wanted) : played;
}
