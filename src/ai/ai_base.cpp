#include "ai/ai_base.h"

#include <cmath>

void AIBase::Init(int aiLevel, int turn) {
    this->turn = turn;
    this->aiLevel = aiLevel;
    Configure(aiLevel);
}

void AIBase::Think(const Kyokumen& kyokumen) {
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
    return bestTe;
}

void AIBase::SetProgressRate(int p, int q) { progressRate = std::ceil(p * 100.0f / q); }

void AIBase::SetProgressRate(float rate) { progressRate = std::ceil(rate * 100); }
