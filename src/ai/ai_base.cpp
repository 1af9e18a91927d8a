/*
 * Runs a player's thinking as a routine that Step resumes, and keeps its progress as a percentage.
 */
#include "ai/ai_base.h"

#include <chrono>
#include <cmath>
#include <thread>

void AIBase::Init(int aiLevel, int turn) {
    this->turn = turn;
    this->aiLevel = aiLevel;
    Configure(aiLevel);
}

void AIBase::Think(const Kyokumen& kyokumen) {
    // The old routine is destroyed first, since it may still refer to the position that is
    // overwritten next.
    thinking.reset();
    this->kyokumen = kyokumen;
    progressRate = 0;
    preBestTe = bestTe;
    thinking = DetermineMove();
    Step();
}

void AIBase::Step() {
    if (thinking) thinking->Step();
}

Te AIBase::ThinkToEnd(const Kyokumen& kyokumen) {
    InitializeBestTe();
    Think(kyokumen);
    while (!thinking->Done()) Step();
    // A player whose search runs on a thread of its own finishes when its progress says so.
    while (GetProgressRate() < 100) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return bestTe;
}

// The float factor keeps the division from truncating before the rounding: 1 of 3 gives 33.3 and
// so 34.
void AIBase::SetProgressRate(int p, int q) { progressRate = std::ceil(p * 100.0f / q); }

void AIBase::SetProgressRate(float rate) { progressRate = std::ceil(rate * 100); }
