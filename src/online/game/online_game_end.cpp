// OnlineGameController: the end of a game, and what it does to the player's record.

#include "app/shell/kept.h"
#include "app/shell/shogi_singleton.h"
#include "game/review/kansou_game_controller.h"
#include "online/game/online_game_controller.h"
#include "online/results/game_reports.h"
#include "online/results/online_rating.h"
#include "online/results/resume_sequence.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "persistence/webapi/online_api.h"
#include "persistence/webapi/online_record_api.h"
#include "platform/clock.h"

namespace {

// Shorter games are not worth a tag.
constexpr int kShortestTaggedGame = 6;
constexpr double kEventJudgeSeconds = 1;
constexpr int kOnlineGameEvent = 9;
constexpr int kPlatform = 0;

// A part of the settling whose failure is logged and stops nothing else.
void Settling(const std::function<void()>& part) {
    try {
        part();
    } catch (const std::exception& error) {
        Room::LogError(QString("エラー終了: %1").arg(error.what()));
    }
}

// A game with a friend changes no rating, and nothing but a densho owed is left to book.
QString NotKeptText(bool denshoOwed) {
    if (OnlineManager::FriendMode) return denshoOwed ? "kept.friendResultDensho" : "kept.friendResult";
    return denshoOwed ? "kept.onlineResultDensho" : "kept.onlineResult";
}

}  // namespace

int OnlineGameController::GameEnd(int loser, bool resignation, bool sennchite) {
    if (resultEnd) return GameResult::AlreadyOver;
    const auto outcome = GameResult::Outcome(GameMoveController::GameEnd(loser, resignation, sennchite));
    if (outcome == GameResult::AlreadyOver) return outcome;

    kansouKifuData = KifuData(0, log, static_cast<int>(playerTypes[1]), outcome, -1, PlayTime(), gameTurn(),
                              0, -1, -1, "", Clock::Now().ToString(), "", Kyokumen::TEAI_0_HIRATE);
    kansouButton->SetActive(!log.empty() && gameTurn() <= KansouGameController::kansouMaxTurn);
    tagButton->SetActive(netPlay && ServerSave::IsOnlineTagUse() && gameTurn() >= kShortestTaggedGame);
    result->UnderButtonReposi();
    result->Guard();
    HideHint();
    if (netPlay) {
        resultSteps->Begin();
        Run(NetworkResult(outcome));
    } else {
        AdaptWaitingLevel(outcome == GameResult::Won);
    }
    return outcome;
}

void OnlineGameController::AdaptWaitingLevel(bool won) {
    const int level = SaveData::OnlineWaintingLevel.Get() + (won ? 1 : -1);
    SaveData::OnlineWaintingLevel.Set(std::clamp(level, 1, ShogiSingleton::CpuLevelMax - 2));
    ResumeSequence::ClearMarks();
}

Routine OnlineGameController::NetworkResult(GameResult::Outcome netResult) {
    resultEnd = true;
    // A rematch in the same room needs a play id of its own, whether or not this game could be stored.
    SaveData::Credit(OnlineManager::PlayIdCount, 1);
    // The densho and the ranking are extras: whatever fails in them, the game is still booked. A densho owed
    // back is given with the booking, or with the one from the server's record.
    std::function<void()> givenBack;
    Settling([&] { givenBack = densho->GameEndDenshoFalse(netResult == GameResult::Lost); });
    ClearPlayViews();
    const bool booked = BookGame(netResult, bool(givenBack));
    if (booked && givenBack) Settling(givenBack);
    if (booked && !OnlineManager::FriendMode)
        Settling([&] { RankingScorePlusCheck(netResult == GameResult::Won); });
    // The record is the hub's, which stores every game; the tag button fetches it by the play id.
    Room::Log("Send: OnlineRecord/Send");
    if (OnlineManager::FriendMode || !booked) co_return;

    if (myDisconnect) {
        DisconnectWarning::PenaltySet();
        disconnectWarning->DialogSet();
    }
    co_await Seconds(kEventJudgeSeconds);
    eventJudge->EventJudge(netResult == GameResult::Won, kOnlineGameEvent);
}

void OnlineGameController::ClearPlayViews() {
    for (SceneObject* view : std::initializer_list<SceneObject*>{
             promateDialog, touryouDialog, versusPanel, senteEffect, enemyCardDialog, connectionNote})
        view->SetActive(false);
    settingDialog->Close();
    clock->SetRunning(false);
    SetMayGreet(false);
    greetings->SetAfterGame(true);
    greetings->SetOffered(!ResultDisconnect());
}

bool OnlineGameController::BookGame(GameResult::Outcome netResult, bool denshoOwed) {
    OnlineDto enemy = manager.OnlineEnemyData;
    const int enemyRank = enemy.rank;
    const OnlineGameReport report{PlayId(),           enemy,     OwnSide(), netResult, gameTurn(),
                                  maxOuteCountRecode, statistics};
    // The game is booked, with the mark of the game in play gone, in one commit: a game is either booked or
    // still marked, never both, and one that the device could not keep is booked from the server's record
    // once there is room.
    const bool booked = Kept::Commit(
        [&] {
            SaveData::Credit(SaveData::OnlinePlayIdCount, 1);
            if (denshoOwed) SaveData::Credit(SaveData::Densho, 1);
            if (!OnlineManager::FriendMode) {
                OnlineRating::Settle(
                    myDisconnect ? OnlineRating::Disconnected : OnlineRating::Result(netResult), enemy);
                report.CountLocally();
            }
            ResumeSequence::Booked();
        },
        NotKeptText(denshoOwed));
    // Nothing is shown or reported of what the device did not keep.
    resultSteps->SetBooked(booked);
    if (!booked) {
        if (denshoOwed) ResumeSequence::OweDensho(densho->GivingBack(), OnlineManager::FriendMode);
        return false;
    }
    // Nothing is left to come back to, or to ask the server about at the next start.
    SaveData::RoomIdSave = "";
    SaveData::RecordRoomdIdSave();
    manager.OnlineEnemyData = enemy;
    ShowCards(enemyRank);
    Online::UpdateAll();
    report.SendOpenings();
    return true;
}

void OnlineGameController::NetworkDisconnect() {
    connectionNote->SetActive(false);
    if (resultEnd) return ResultEnemyDisconnect();
    // A game that never began cannot have been lost.
    if (networkGameStarted) AskHowTheGameEnded();
    disconnectDialog->SetActive(true);
    manager.Disconnect();
}

// The opponent's clock may have run out while the connection was gone: the server's record decides, and
// without one the game is lost by disconnection.
void OnlineGameController::AskHowTheGameEnded() {
    const auto settle = WhileAlive([this](std::optional<OnlineRating::Result> recorded) {
        if (!resultEnd) SettleDisconnected(recorded);
    });
    const std::optional<ResumeSequence::GameInPlay> game = ResumeSequence::InPlay();
    if (!game) return settle(std::nullopt);
    OnlineRecord::GetOnlineRecordPlayIDOnlyList(
        game->playId, kPlatform, game->side,
        [=](const OnlineRecordJson& reply) { settle(ResumeSequence::ServerResult(reply)); },
        [=] { settle(std::nullopt); });
}

// What the server recorded is booked, as at the next start: a plain loss stays one, and only a loss while
// away, or no record at all, is a loss by disconnection.
void OnlineGameController::SettleDisconnected(std::optional<OnlineRating::Result> recorded) {
    const OnlineRating::Result result = recorded.value_or(OnlineRating::Disconnected);
    myDisconnect = result == OnlineRating::Disconnected;
    SetSettledResult(result);
    resultSteps->Run(resultSteps->DisconnectForceUpGradeEffect());
    Run(NetworkResult(result == OnlineRating::Won     ? GameResult::Won
                      : result == OnlineRating::Drawn ? GameResult::Drawn
                                                      : GameResult::Lost));
}

void OnlineGameController::OwnConnectionLost() {
    Room::LogError("切断: リザルト画面で通信が切れたので再戦できない");
    SetConnectionLost(true);
    SetEnemyWantsRetry(false);
    greetings->SetOffered(false);
    retryDialog->SetActive(false);
}

void OnlineGameController::ResultEnemyDisconnect() {
    SetResultDisconnect(true);
    SetEnemyWantsRetry(false);
    greetings->SetOffered(false);
    retryDialog->SetActive(false);
}
