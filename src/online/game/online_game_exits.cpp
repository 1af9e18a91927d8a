// OnlineGameController: rematches, the ways out of the room, and interruptions.

#include "app/shell/scene_changer.h"
#include "game/review/kansou_game_controller.h"
#include "online/game/online_game_controller.h"
#include "online/results/resume_sequence.h"
#include "online/review/online_review_entry.h"
#include "services/ads/ad_interstitial.h"

namespace {

constexpr int kPlatform = 0;
constexpr int kBackFromBackground = 3;

}  // namespace

void OnlineGameController::NetworkRetry() {
    // FollowRematch goes on only while the dialog opened below is active, so ResultEnemyDisconnect
    // and OwnConnectionLost call the rematch off by hiding it.
    manager.SetReady(false);
    manager.SetRetry();
    retryDialog->SetActive(true);
}

void OnlineGameController::FollowRematch() {
    SetEnemyWantsRetry(manager.GetEnemyRetry() && !ResultDisconnect() && !ConnectionLost());
    // Once the scene change has begun, later calls stop here, so one agreement is not confirmed
    // twice.
    if (!retryDialog->IsActive() || !manager.GetRetry() || SceneChanger::IsChanging()) return;
    // Keeps OnApplicationPause from leaving the room that the rematch needs.
    goesOn = true;
    manager.RetryConfirm();
    RetryButton();
}

void OnlineGameController::NetworkRetryAnother() {
    goesOn = true;
    LobbyLink::FriendReset();
    manager.Disconnect();
    // Used here for its effect on the view: it withdraws the rematch, the greetings and the retry
    // dialog of the room just left.
    ResultEnemyDisconnect();
    manager.FindInternetMatch(false);
}

void OnlineGameController::RetryButton() { SceneChanger::SceneChangeStart(OnlineManager::kGameScene); }

void OnlineGameController::ResultDisconnectButton() { netPlay ? manager.Shukyoku() : manager.RunLeave(); }

void OnlineGameController::SettingButton() {
    ResultDisconnectButton();
    AdInterstitial::Show([] { SceneChanger::SceneChangeStart("Title"); });
}

void OnlineGameController::KansousenMode() {
    // The record is filled in by GameEnd, so before the end of a game there is nothing to open.
    if (!kansouKifuData || log.empty()) return;
    ResultDisconnectButton();
    KansouGameController::Open(*kansouKifuData, situationLog);
}

void OnlineGameController::OnlineTagButton() {
    ResultDisconnectButton();
    OnlineReviewEntry::OpenFinishedGame(PlayId(), kPlatform, OwnSide());
}

void OnlineGameController::MarkInterruption() const {
    // From the start of NetworkResult on, resultEnd keeps a finished game from being marked again
    // after its booking.
    if (networkGameStarted && !resultEnd && !OnlineManager::FriendMode)
        ResumeSequence::Mark(manager.OnlineEnemyData);
}

void OnlineGameController::OnApplicationPause(bool paused) {
    if (paused) {
        MarkInterruption();
        // Kept until the app comes back: the room of a finished game is left now, so the return
        // leads to the title instead of a reconnection.
        resultPause = gameEnd && !goesOn;
        if (resultPause) manager.Disconnect();
        return;
    }
    ResumeSequence::ClearMarks();
    if (resultPause) return SceneChanger::SceneChangeStart("Title");
    // Only a game that is still undecided is worth reconnecting to.
    if (netPlay && !resultEnd)
        manager.room->ForceReconnect(kBackFromBackground, Room::kForceReconnectInterval,
                                     "back from the background");
}
