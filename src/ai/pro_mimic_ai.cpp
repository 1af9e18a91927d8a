/*
 * Sets the height before building the table, since the keys depend on it, then draws from the
 * moves found there.
 */
#include "ai/pro_mimic_ai.h"

#include "ai/random_ai.h"
#include "rules/rules_log.h"

namespace {
constexpr int kHomeRanks = 3;
}

void ProMimicAI::Configure(int) {
    neighborHolder.SetReferredHeight(kHomeRanks);
    neighborHolder.GenerateHashMap();
}

Routine ProMimicAI::DetermineMove() {
    MoveList moves = neighborHolder.GetLegalNeighbors(kyokumen, turn);
    if (moves.empty()) {
        RulesLog::Write("random----");
        kyokumen.MakeMoves(turn, moves);
    }
    // A move played 40 times is listed once, so it is no likelier than one played once.
    bestTe = RandomAI::AnyOf(moves);
    SetProgressRate(1);
    co_return;
}
