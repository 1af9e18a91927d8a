/*
 * Shows the stages of a difficulty in pages over one fixed set of buttons. Start makes the
 * buttons, then puts the saved difficulty in force, and only then shows a page, since ShowPage
 * fills existing buttons and counts the stages of the current table. A press is noted by
 * ButtonDown and settled frame by frame in ButtonUpCheck, which starts the stage on release or
 * drops the press once it strays.
 */
#include "tsume/select/stage_select_manager.h"

#include "app/shell/escape_manager.h"
#include "app/shell/scene_changer.h"
#include "app/shell/shogi_singleton.h"
#include "app/shell/sound_manager.h"
#include "platform/input.h"
#include "platform/scenes.h"
#include "tsume/catalogue/catalogue_file.h"
#include "tsume/catalogue/stage_manager.h"
#include "tsume/runs/daily_run.h"
#include "tsume/runs/problem_context.h"

namespace {

constexpr Trilingual stageString{"ステージ", "stage", "关卡"};
constexpr std::array kDifficultyNames{"Easy", "Normal", "Hard", "Master"};
// A press that strays further is a scroll.
constexpr double kPressTolerance = 30;
// Two rows below the next stage come into view with it.
constexpr int kStagesShownAhead = 8;

int StageCount() { return ShogiSingleton::stageManager().STAGE_MAX(); }
// 250 stages make 249 / 100 + 1 = 3 pages, 100 make one, and an empty table still has page 1.
int LastPage() { return std::max(StageCount() - 1, 0) / StageSelectManager::SplitNumber + 1; }

}  // namespace

void StageSelectManager::Start() {
    StageSelectButtonCreate();
    SetDifficultyInForce(SaveData::NowDifficulty);
    // With 100 stages cleared this is page 2, where stage 101 is next; ShowPage clamps it when
    // there is no such page.
    ShowPage(SaveData::StageClear.Get() / SplitNumber + 1);
    Run(RevealNextStage());
    EscapeManager::Add(this, [this] { Home(); });
    ProblemContext::DailyModeFlg = ProblemContext::RandomModeFlg = false;
    DailyRun::ResetDailyTsume();
}

void StageSelectManager::StageSelectButtonCreate() {
    while (stageNodeList.size() < SplitNumber) {
        auto* node = Scenes::Instantiate<StageNode>(stageNodePrefab, scrollField->content);
        connect(node, &ButtonView::pressed, this, [this, node] { ButtonDown(node); });
        stageNodeList.append(node);
    }
}

void StageSelectManager::DifficultChange(int dif) {
    // The stage that is being opened would be recorded under the wrong difficulty.
    if (SceneChanger::IsChanging()) return;
    SetDifficultyInForce(dif);
    ShowPage(1);
}

void StageSelectManager::SetDifficultyInForce(int dif) {
    SaveData::NowDifficulty = SaveData::Difficulty(std::clamp<int>(dif, SaveData::Easy, SaveData::Master));
    ShogiSingleton::stageManager().DifficulteChange();
    SetDifficulty(SaveData::NowDifficulty);
    SetDifficultNameText(kDifficultyNames[Difficulty()]);
    SetDifficultNumText("x " + QString::number(SaveData::DifficultGetStarArray[Difficulty()]));
    SetHasStages(StageCount() > 0);

    const int stars = SaveData::StarSum();
    // Each threshold reached adds one: 30 stars pass two of them and give 2, the index of Hard.
    SetStarSum(stars);
    SetHighestReleased((stars >= NormalReleaseStarNum) + (stars >= HardReleaseStarNum) +
                       (stars >= MasterReleaseStarNum));
}

void StageSelectManager::ShowPage(int page) {
    nowPage = std::clamp(page, 1, LastPage());
    const int first = (nowPage - 1) * SplitNumber + 1;
    for (int stage = first; StageNode * node : stageNodeList) {
        // Buttons past the last stage are only hidden, so they are there again for a fuller page.
        node->SetActive(stage <= StageCount());
        node->SetInfo(stage++);
    }
    leftButton->SetActive(nowPage > 1);
    rightButton->SetActive(nowPage < LastPage());
    SetStageRangeText(stageString.Now() + QString::number(first) + "～");
    scrollField->SetVerticalNormalizedPosition(1);
}

Routine StageSelectManager::RevealNextStage() {
    co_await NextFrame();  // the grid is laid out by then
    // With 105 cleared on page 2, stage 106 is at index 5 and the button at 5 + 8 = 13 is
    // revealed; the clamp keeps the sum at 99 or less.
    const int next = SaveData::StageClear.Get() - (nowPage - 1) * SplitNumber;
    StageNode* node =
        stageNodeList[std::clamp(next, 0, SplitNumber - 1 - kStagesShownAhead) + kStagesShownAhead];
    // Near the end of the table that button may be hidden, and the list then stays at its top.
    if (node->IsActive()) scrollField->Reveal(node);
}

void StageSelectManager::ButtonDown(StageNode* node) {
    SoundManager::PlaySE(SoundName::SE_Button);
    if (pressedNode) pressedNode->SetChosen(false);
    pressedNode = node;
    pressedNode->SetChosen(true);
    downPositin = Input::PointerPosition();
}

void StageSelectManager::ButtonUpCheck() {
    if (!pressedNode) return;
    const bool strayed = QLineF(downPositin, Input::PointerPosition()).length() > kPressTolerance;
    // Straying ends the press even while the pointer is held, so a scroll does not start a stage.
    if (!strayed && Input::PointerHeld()) return;
    // Forgotten before the stage starts, so one press starts at most one.
    StageNode* node = std::exchange(pressedNode, nullptr);
    node->SetChosen(false);
    if (!strayed) ProblemContext::StageStart(node->StageNum());
}

void StageSelectManager::Home() { SceneChanger::SceneChangeStart("Title"); }

void StageSelectManager::TutorialTumeshogi() { ProblemContext::TutorialTumeshogi(); }

REGISTER_QML_TYPE(StageSelectManager)
#include "moc_stage_select_manager.cpp"
