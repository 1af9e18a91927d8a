/*
 * Plays one problem of the daily run with two timers, one counting down to the answer and one
 * adding up the run's time. A result freezes both, shows its effect, and then either loads a
 * problem or, after the last one is solved, opens the closing dialog.
 */
#include "tsume/play/daily_mode.h"

#include "app/l10n/time_text.h"
#include "app/shell/scene_changer.h"
#include "persistence/storage/save_data.h"
#include "platform/scenes.h"
#include "tsume/play/tumeshogi_game_controller.h"

namespace {

constexpr double kEffectSeconds = 1.6;
constexpr Trilingual kProblemCounter{"問目", "", "問目"};

}  // namespace

void DailyMode::Begin() {
    SetTitle(QString("%1/%2").arg(DailyNowTurn + 1).arg(DailyStageMax) + kProblemCounter.Now());
    ShowTimers();
}

void DailyMode::Step(float frameTime) {
    if (dailyTimerStopFlg) return;
    // This keeps falling below zero, where ShowTimers shows an empty text.
    DailyAnsweredTimer -= frameTime;
    DailyTimer += frameTime;
    ShowTimers();
}

void DailyMode::ShowTimers() {
    SetAnswerWaitText(DailyAnsweredTimer > 0 ? TimeText::Minutes(DailyAnsweredTimer) : QString());
    SetClock(TimeText::Minutes(DailyTimer));
}

Routine DailyMode::ShowResult(bool solved) {
    game->result->SetActive(false);
    SceneObject* effect = solved ? dailySuccessEffect : dailyFailureEffect;
    effect->SetActive(true);
    // Stopped before the run is stored, so the stored time equals the one that DailyAllResult
    // shows.
    dailyTimerStopFlg = true;
    const bool completed = solved && IsLastProblem();
    // Stored ahead of the wait, so the run does not depend on the effect being watched to its end.
    // The call is made only for a completed run.
    const bool stored =
        completed && CalenderManager::DailyItemGet({SaveData::DailyTsumeSetting.Get(), DailyTimer});
    co_await Seconds(kEffectSeconds);
    if (completed) {
        effect->SetActive(false);
        // Without a stored run there is nothing to stamp: the dialog that says so leads to the title.
        if (stored) DailyAllResult();
        co_return;
    }
    // A failure leaves the turn and the remaining answer wait as they are, so failing does not
    // lengthen the wait.
    if (solved) {
        DailyAnsweredTimer = kAnswerWait;
        ++DailyNowTurn;
    }
    DailyNext();
}

void DailyMode::DailyNext() {
    // The player may have left during the effect; a second load must not compete with that change.
    if (SceneChanger::IsChanging()) return;
    SetDailyTsume();
    Scenes::Instance().Load(ProblemContext::kScene);
}

void DailyMode::DailyAllResult() {
    SetDailyAllResultTimeText(TimeText::Hours(DailyTimer));
    dailyAllResultDialog->SetActive(true);
}

void DailyMode::DailyResultGetButton() { calenderManager->StampSet(); }

void DailyMode::Leave() {
    if (SceneChanger::IsChanging()) return;
    if (!IsLastProblem()) Report(Abandoned, DailyTimer);
    SceneChanger::SceneChangeStart("Title");
}

REGISTER_QML_TYPE(DailyMode)
#include "moc_daily_mode.cpp"
