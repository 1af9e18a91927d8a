/*
 * Leads from the title to the stages, the tutorial, the random run and the daily run. The runs
 * prepare their shared state first and then ask for the scene change; where something is missing,
 * a dialog opens instead. The daily way may take two rounds: the first asks for a difficulty, and
 * saving the answer enters DailyTsumeButton again.
 */
#include "tsume/select/tsume_entries.h"

#include "app/shell/kept.h"
#include "app/shell/scene_changer.h"
#include "app/shell/shogi_singleton.h"
#include "kifu/codec/server_send.h"
#include "persistence/storage/save_data.h"
#include "persistence/sync/login_timer.h"
#include "tsume/catalogue/stage_manager.h"
#include "tsume/runs/daily_run.h"
#include "tsume/runs/problem_context.h"
#include "tsume/runs/random_run.h"

namespace {

constexpr int kNotChosen = -1;

void StageSelect() { SceneChanger::SceneChangeStart("StageSelect"); }

}  // namespace

void TsumeEntries::LeaveModes() {
    ProblemContext::TumeshogiMode = ProblemContext::Tutorial = false;
    ProblemContext::RandomModeFlg = ProblemContext::DailyModeFlg = false;
    DailyRun::ResetDailyTsume();
}

void TsumeEntries::CheckToday() {
    // Both properties are false until this has run, so the view can tell an unknown day from a
    // finished one.
    SetDailyTsumeGuard(DailyRecord::Exists(LoginTimer::NowDateTime()));
    SetDailyOpen(!DailyTsumeGuard());
}

void TsumeEntries::StageSelectTutorial() {
    if (SaveData::StageSelectTutorial.Get() != 0) return StageSelect();
    // Marked when the question is shown, not when it is answered, so leaving it unanswered counts
    // as asked.
    SaveData::StageSelectTutorial.Set(1);
    (void)Preferences::Flush();  // a mark: a lost one offers the tutorial once more
    tutorialDialog->SetActive(true);
}

void TsumeEntries::TutorialAnswer(int answer) {
    BoardGame::ServerSend::SendTutorial(answer);
    answer != 0 ? ProblemContext::TutorialTumeshogi() : StageSelect();
}

void TsumeEntries::RandomModeButton() {
    if (SceneChanger::IsChanging()) return;
    if (!ShogiSingleton::stageManager().IsLoaded()) return unavailableDialog->SetActive(true);
    RandomRun::RandomModeInitialize();
    RandomRun::RandomStageStart();
}

void TsumeEntries::DailyTsumeButton() {
    if (SceneChanger::IsChanging()) return;
    const int difficulty = SaveData::DailyTsumeSetting.Get();
    if (difficulty == kNotChosen) return dailyTsumeSettingDialog->SetActive(true);
    // This already loads the first problem into ProblemContext, so the scene opens without
    // StageStart.
    if (!DailyRun::InitDailyTsumeData(difficulty)) return unavailableDialog->SetActive(true);
    ProblemContext::DailyModeFlg = true;
    SceneChanger::SceneChangeStart(ProblemContext::kScene);
}

void TsumeEntries::DailyTsumeSettingButton(int dailyType) {
    // The choice stays on offer until it is kept.
    if (!Kept::Commit([dailyType] { SaveData::DailyTsumeSetting.Set(dailyType); }, "kept.tryAgain")) return;
    dailyTsumeSettingDialog->SetActive(false);
    // The choice just saved is read back there for the draw.
    DailyTsumeButton();
}

void TsumeEntries::CalenderOpenButton() { calenderManager->Initialize(LoginTimer::NowDateTime()); }

REGISTER_QML_TYPE(TsumeEntries)
#include "moc_tsume_entries.cpp"
