#pragma once

#include "ai/ai_base.h"
#include "ai/mate/pns_solver.h"

// The defender of a mate problem: escapes every short mate if it can, and else lasts as long as it can.
class CheckmateAI : public AIBase {
protected:
    Routine DetermineMove() override;

private:
    // The longest problems; two of their plies are gone once the defender has replied.
    static constexpr int depthMax = 5;

    PNSSolver solver;
};
