/*
 * Leads from the end of an online game to its result sheet, with one pending wait at a time. Begin
 * starts the wait, and its end or a tap calls GameEndNextButton, which picks the next step by what
 * is still active. A game settled after a lost connection takes DisconnectForceUpGradeEffect
 * instead.
 */
#include "online/game/result_steps.h"

#include "game/setup/lobby_link.h"
#include "persistence/storage/save_data.h"
#include "platform/input.h"

namespace {

constexpr double kStepSeconds = 4;
constexpr double kDisconnectPause = 1.5;

}  // namespace

void ResultSteps::Remember() {
    oldRank = SaveData::OnlineRank.Get();
    oldRate = SaveData::OnlineRate.Get();
}

void ResultSteps::Begin() {
    Remember();
    firstPicture->SetActive(true);
    AwaitNextStep();
}

void ResultSteps::AwaitNextStep() { nextStep = Run(NextStepInItsTime()); }

Routine ResultSteps::NextStepInItsTime() {
    const QPointer<const QQuickItem> shown = firstPicture->IsActive() ? firstPicture.data() : rankPage.data();
    co_await SecondsInSight(shown, kStepSeconds);
    GameEndNextButton();
}

void ResultSteps::GameEndNextButton() {
    // After a tap the old wait would still run out and cut the next step short.
    nextStep.Stop();
    // Read before the picture is hidden, since its being active is what tells the first step from
    // the second.
    const bool ratingIsNext = firstPicture->IsActive() && !LobbyLink::FriendMode && Booked();
    firstPicture->SetActive(false);
    if (ratingIsNext) {
        rankPage->Initialize(oldRank, oldRate);
        return AwaitNextStep();
    }
    rankPage->SetActive(false);
    sheet->SetResultDialogUp(true);
    SetOnlineAllEffectEnd(true);
}

Routine ResultSteps::DisconnectForceUpGradeEffect() {
    Remember();
    co_await Seconds(kDisconnectPause);
    // The game is booked during the pause, so only now is it known whether there is a new rating
    // to show.
    if (!Booked()) co_return;
    rankPage->Initialize(oldRank, oldRate);
    co_await SecondsInSight(rankPage.data(), kStepSeconds);
    rankPage->SetActive(false);
}

REGISTER_QML_TYPE(ResultSteps)
#include "moc_result_steps.cpp"
