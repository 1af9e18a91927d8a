/*
 * Fills the shared problem context, then opens the scene that reads it. Load is the common end for
 * stages and the tutorial: it unpacks the problem's kifu and derives the Tutorial flag from the
 * stage number.
 */
#include "tsume/runs/problem_context.h"

#include "app/shell/scene_changer.h"
#include "app/shell/shogi_singleton.h"
#include "kifu/codec/packed_kifu.h"
#include "tsume/catalogue/stage_manager.h"

namespace {

constexpr int kTutorialStage = -1;

void Load(int stageNum, const TumeshogiData& problem) {
    ProblemContext::StageNumber = stageNum;
    ProblemContext::Tutorial = stageNum == kTutorialStage;
    ProblemContext::tumeshogiData = problem;
    ProblemContext::kifuData.emplace().kifu = PackedKifu::StringToKifu(problem.kifu);
}

}  // namespace

bool ProblemContext::LoadStage(int stageNum) {
    const StageManager& stages = ShogiSingleton::stageManager();
    if (stageNum < 1 || stageNum > stages.STAGE_MAX()) return false;
    Load(stageNum, stages.stageData->at(stageNum - 1));
    return true;
}

void ProblemContext::StageStart(int stageNum) {
    // The screen is checked first, so a late tap cannot replace the problem of a scene that is
    // already opening.
    if (!SceneChanger::IsChanging() && LoadStage(stageNum)) SceneChanger::SceneChangeStart(kScene);
}

void ProblemContext::TutorialTumeshogi() {
    if (SceneChanger::IsChanging()) return;
    RandomModeFlg = false;
    Load(kTutorialStage, StageManager::GetTutorialTumeshogiData());
    SceneChanger::SceneChangeStart(kScene);
}
