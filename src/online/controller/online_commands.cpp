// OnlineManager: the commands of a running game, and the watchdog over its connection.

#include "app/shell/error_code_manager.h"
#include "online/controller/online_manager.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "tables/online_master.h"

namespace {

constexpr float kWatchdogSeconds = 0.3f;
constexpr float kAtOnce = -1;
enum ReconnectSpot { kBadMove, kNoCheckAlive, kNoEcho };

bool DecidesTheGame(const ReproductionAction& action) {
    return action.commandType == CommandType::Te || action.commandType == CommandType::Resign;
}

// A limit of 0 or less switches the check off. With a limit of 10, exactly 10 seconds is still in
// time and 10.1 is overdue.
bool IsOverdue(double seconds, float limit) { return limit > 0 && seconds > limit; }

}  // namespace

// Queues an action for the next Step to send. A greeting or rematch answer still waiting at the
// back gives way to whatever follows it, while moves and resignations stay: a move and a greeting,
// then a second greeting, leave the move and the second greeting.
void OnlineManager::ActionButton(ReproductionAction action) {
    action.playerIndex = OwnIndex();
    if (!unsent.empty() && !DecidesTheGame(unsent.back())) unsent.pop_back();
    unsent.push_back(action);
}

void OnlineManager::SetMove(const Te& te, int turn) {
    ActionButton({.te = te, .turn = turn});
    // Copied from the queue, not from the arguments, because ActionButton has filled in the player
    // index there. It stays set until the hub echoes the move, which is what Watchdog waits for.
    lastSendAction = unsent.back();
    lastOwnMove = turn;
    lastSendTime = Clock::UnscaledTime();
}

// Clears what belonged to the last game, so that ReceiveAction can announce the start of the next
// one and Watchdog measures from now.
void OnlineManager::RetryConfirm() {
    GetReady = false;
    RetryFlg = {};
    lastOwnMove = 0;
    ResetTimeOut();
}

void OnlineManager::Step(float /*frameTime*/) {
    // A step that fails is written down, and the next frame runs as usual.
    const auto failed = [](const char* line) {
        return [line](const QString& error) {
            Room::LogError(line);
            Room::LogError(error);
        };
    };
    Log::Guarded(
        "sending",
        [this] {
            // During a reconnection the actions stay in `unsent` and go out in a later frame.
            if (room->Reconnecting() || IsComebacking) return;
            // The queue is emptied before the loop, so no action is sent twice.
            for (const ReproductionAction& action : std::exchange(unsent, {}))
                room->Act(action.GetStringFormat());
        },
        failed("Error: Send Action"));
    const bool handled = Log::Guarded(
        "receiving",
        [this] {
            // The conditions are tested again before each command, since handling one may start a
            // piece sliding or a comeback. The commands left over wait for a later frame.
            while (!receiveAction.empty() && !IsComebacking && screen && screen->TakesCommands()) {
                const ReproductionAction action = receiveAction.front();
                // Popped before it is handled, so a command that throws is not tried again.
                receiveAction.pop_front();
                Handle(action);
            }
        },
        failed("Error: Receive Action"));
    // The commands behind a failed one are dropped with it, not played on a state that it may have
    // left half changed.
    if (!handled) receiveAction.clear();
    // The time adds up over frames, so the watchdog runs at most once in 0.3 seconds.
    if ((sinceWatchdog += Clock::UnscaledDeltaTime()) < kWatchdogSeconds) return;
    sinceWatchdog = 0;
    Watchdog();
}

void OnlineManager::ReceiveAction(const ServiceDefinition::ActResponse& response) {
    TakeTheHubsClock(response.Members);
    if (IsComebacking) Room::Log("復帰待ち");
    Room::Log("ActionReceive: command = " +
              (response.CommandList.isEmpty() ? "なし" : response.CommandList.join(' ')));
    for (qsizetype i = 0; i < response.CommandList.size(); ++i) {
        const QString& text = response.CommandList[i];
        if (text.isEmpty()) {
            Room::Log(QString("action.actionList == null %1").arg(i));
            continue;
        }
        ReproductionAction action;
        const bool parsed = action.SetStringFormat(text) == ReproductionAction::Parsed;
        // Handle uses the index to address RetryFlg, so only 0 and 1 may enter the queue.
        if (parsed && (action.playerIndex == 0 || action.playerIndex == 1)) receiveAction.push_back(action);
    }
    const auto isReady = [](const auto& member) { return member.Is(ServiceDefinition::ConnectType::Ready); };
    // GetReady makes this happen once a game: later responses with both members ready pass by
    // until RetryConfirm clears it.
    if (!GetReady &&
        std::ranges::count_if(response.Members, isReady) == ServiceDefinition::Define::MemberMax) {
        Room::Log("対局開始");
        GetReady = true;
    }
}

// Uses `screen` without a test, so it may run only from a place that has made sure of it, as the
// loop in Step does.
void OnlineManager::Handle(const ReproductionAction& action) {
    switch (action.commandType) {
        case CommandType::Te: return HandleMove(action);
        case CommandType::Resign: return screen->NetResign(action.playerIndex, action.isTimeOut);
        case CommandType::Retry: RetryFlg[action.playerIndex] = action.isRetry; return;
        case CommandType::Message:
            if (action.playerIndex != OwnIndex()) screen->GetGreeting(action.messageId);
            return;
        default: return;
    }
}

void OnlineManager::HandleMove(const ReproductionAction& move) {
    Room::Log(QString("コマンド = 手, %1手目. %2. プレイヤー%3")
                  .arg(move.turn)
                  .arg(QString::fromStdString(move.te.PrintOnly({}, move.te.promote)))
                  .arg(move.playerIndex));
    // The hub sends the player's own moves back too. A good echo settles the wait for it; one
    // marked with error 1 ends in a return to the title.
    if (move.playerIndex == OwnIndex()) {
        if (move.error != 1) return lastSendAction.reset();
        Room::LogError("自分の手がエラー");
        return ForceTitle();
    }
    // A move already marked as faulty never reaches the screen. One that the screen refuses is
    // treated the same way: reconnect if the server's setting allows it, otherwise ignore it.
    if (move.error != 1 && screen->ReceiveMove(move)) return;
    if (ServerSave::OnlineForceReconnectUse != 1) return;
    Room::LogError("相手の手がエラー");
    room->ForceReconnect(kBadMove, kAtOnce, "enemy:" + move.GetStringFormat());
    ErrorCodeManager::InsertErrorCode(E12, SaveData::GenerateId.Get(), std::nullopt, SaveData::RoomIdSave);
}

void OnlineManager::OnReconnectStarted() {
    Room::Log("Disconnected: Reconnect, " + OnlineLog::NetworkReachabilityJp(Room::Network()));
    // Set only when no deadline stands, so repeated drops do not extend it: a drop at 100 with 40
    // seconds left gives 140, and another at 120 keeps 140.
    if (!comebackUntil && screen && IsMatching())
        comebackUntil = Clock::UnscaledTime() + screen->SecondsTheGameMayLast();
    if (IsComebacking) {
        Room::LogError("切断の重複によりダイアログの呼び出しを予約");
        // The screen is not told a second time while a comeback is running; the flag records that
        // another drop came.
        IsReconnectOverlap = true;
    } else if (screen) {
        screen->OnReconnecting();
    }
}

void OnlineManager::ResetTimeOut() { room->lastCheckAliveDate = lastSendTime = Clock::UnscaledTime(); }

void OnlineManager::Watchdog() {
    if (ServerSave::OnlineForceReconnectUse != 1 || !screen || !IsMatching() || IsGameEnd() || IsComebacking)
        return;
    // Time spent reconnecting or in this thinking must not count as silence, so both clocks start
    // again from now.
    if (room->Reconnecting() || screen->IsDenshoThinking()) return ResetTimeOut();

    const double now = Clock::UnscaledTime(), silence = now - room->lastCheckAliveDate;
    if (IsOverdue(silence, OnlineGameParameter::FRCheckAlive)) {
        Room::LogError("TimeOut CheckAlive");
        room->ForceReconnect(kNoCheckAlive, Room::kForceReconnectInterval,
                             QString("ca:%1").arg(silence, 0, 'f', 2));
    }
    if (lastSendAction && IsOverdue(now - lastSendTime, OnlineGameParameter::FRMoveTe)) {
        Room::LogError("TimeOut TeMove");
        // Taking the move out lets it force a reconnection only once; the check then rests until
        // SetMove sets another.
        const QString move = std::exchange(lastSendAction, std::nullopt)->GetStringFormat();
        room->ForceReconnect(kNoEcho, Room::kForceReconnectInterval,
                             QString("ls send:%1 sec:%2").arg(move).arg(now - lastSendTime, 0, 'f', 2));
    }
}
