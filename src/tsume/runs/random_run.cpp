/*
 * Keeps the solves and the clock of a random run, and draws each problem from the Easy table,
 * where repeats can occur. RandomModeInitialize starts a run; RandomStageStart goes on with it and
 * leaves count and clock alone.
 */
#include "tsume/runs/random_run.h"

#include "app/shell/shogi_singleton.h"
#include "persistence/storage/save_data.h"
#include "platform/random.h"
#include "tsume/catalogue/stage_manager.h"
#include "tsume/runs/problem_context.h"

namespace {

constexpr int kSolvesWithFullBonus = 99;
constexpr float kFullBonus = 1;
constexpr float kLateBonus = 0.5f;

}  // namespace

void RandomRun::RandomModeInitialize() {
    ProblemContext::RandomModeFlg = true;
    RandomModeClearCount = RandomModePlayCount = 0;
    RandomModeTimer = RandomModeTimeMax;
}

void RandomRun::RandomStageStart() {
    StageManager& stages = ShogiSingleton::stageManager();
    stages.stageData = &stages.GetStageDirect(SaveData::Easy);
    ProblemContext::RandomModeFlg = true;
    ProblemContext::StageStart(Random::Range(0, stages.STAGE_MAX()) + 1);
}

float RandomRun::CountSolve() {
    // The 99th solve still adds 1 second, the 100th adds half.
    const float bonus = ++RandomModeClearCount <= kSolvesWithFullBonus ? kFullBonus : kLateBonus;
    RandomModeTimer += bonus;
    return bonus;
}
