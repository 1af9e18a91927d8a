/*
 * Opens the connection to the hub, takes a seat over it by joining or coming back, and turns the
 * hub's replies and events into signals. An attempt runs from StartAttempt through Connect to
 * TakeSeat, and a failed call there leads back to StartAttempt or ends in GiveUp. A lost stream, a
 * changed network and a missing seat meet in Reconnect, which either reports the loss or starts a
 * comeback. Close ends what is running and hands the channel to a thread of its own, so that a new
 * attempt need not wait for the old channel.
 */
#include "online/controller/room.h"

#include <QTcpSocket>
#include <condition_variable>

#include "app/shell/error_code_manager.h"
#include "persistence/storage/save_data.h"
#include "persistence/webapi/server_url.h"
#include "persistence/wire/refusals.h"
#include "persistence/wire/wire_codec.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/log.h"

using namespace ServiceDefinition;

namespace {

constexpr int kPlatform = 0;
constexpr int kNoEvent = 999999;
constexpr double kNetworkWatchSeconds = 0.5;
// Goes on from the manager's own ShutdownSpot, which takes 0 to 2, so that the number in the log
// points to one caller.
enum ShutdownSpot { kGivingUp = 3, kDestruction, kQuit };

QString TrueFalse(bool value) { return value ? "True" : "False"; }

// A connection of its own to the hub's port that begins to speak HTTP/2: a hub that takes it answers with its
// settings, while its door, which holds all the connections that it may from this address, takes it and
// closes it before a word. A port that takes no connection tells nothing.
class DoorCheck {
public:
    DoorCheck(const QString& host, int port) {
        QObject::connect(&socket, &QTcpSocket::connected, &socket,
                         [this] { socket.write("PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n"); });
        QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [this] {
            // Set before the abort, which itself emits `disconnected`: the handler below would
            // otherwise take the check's own hang-up for the hub's.
            heard = true;
            undecided.reset();
            socket.abort();
        });
        QObject::connect(&socket, &QTcpSocket::disconnected, &socket, [this] {
            closed = !heard;
            undecided.reset();
        });
        // An error on a standing connection is left to `disconnected`. One before that, such as a
        // refused port, settles the check here with `closed` still false, so it does not count as
        // turned away.
        QObject::connect(&socket, &QTcpSocket::errorOccurred, &socket, [this] {
            if (socket.state() != QAbstractSocket::ConnectedState) undecided.reset();
        });
        socket.connectToHost(host, static_cast<quint16>(port));
    }
    bool TurnedAway() const { return closed; }

private:
    QTcpSocket socket;
    bool heard = false, closed = false;
    std::optional<PendingWork> undecided = PendingWork();
};

// The member as it travels, without its secrets.
QString Dump(const RoomMember& member) {
    return Wire::Value::Parse(Wire::Pack(member)).ToJson(Wire::MaskOf<RoomMember>());
}

}  // namespace

// Gives the hub's address, or an empty string if no number is above 0. With `restore`, server_no 0
// and server_no_result 7 give hub 7. If both are 0, or without `restore`, `isFriend` picks the
// friend or the general server; if it is not given either, the result is empty.
QString Room::GetHost(const Shogi::OnlineInfoJson& info, bool restore, std::optional<bool> isFriend) {
    int server = !restore ? 0 : info.server_no > 0 ? info.server_no : info.server_no_result;
    if (server <= 0 && isFriend) server = *isFriend ? info.friend_server_no : info.mst_server_no;
    return server > 0 ? BM::Url::RealtimeHub(server) : QString();
}

// A desktop has no carrier's network.
NetworkReachability Room::Network() {
    return Http::IsReachable() ? NetworkReachability::LocalAreaNetwork : NetworkReachability::NotReachable;
}

// A missing key means a comeback. Close comes first, so that an attempt still under way is stopped
// and its client dropped before the next begins.
void Room::StartAttempt(const RoomKey& key, int tryCount, double delay) {
    Log("RunJoin: comeback = " + TrueFalse(!key));
    Close();
    connecting = Run(Connect(key, tryCount, delay));
}

// The key is taken by value, since the routine goes on after its caller's reference may be gone.
Routine Room::Connect(RoomKey key, int tryCount, double delay) {
    if (delay > 0) co_await UnscaledSeconds(delay);
    if (hostUrl.isEmpty()) {
        Log("string.IsNullOrEmpty(hostUrl)");
        co_return GiveUp("no hub server", !key);
    }
    channel = HubChannel::Connect(hostUrl, BM::Url::RealtimeHubPort());
    std::optional<DoorCheck> door;
    for (const double start = Clock::UnscaledTime(); !channel->HasConnected();) {
        const double waited = Clock::UnscaledTime() - start;
        if (waited > kConnectSeconds) {
            const QString error = "no connection to " + hostUrl;
            // While reconnecting, GiveUp logs the same error itself.
            if (!reconnecting) LogError("Connect: " + error);
            co_return GiveUp(error, !key);
        }
        // The player is told at once, as of a hub that refuses the stream.
        if (key && !door && waited > kDoorCheckSeconds) door.emplace(hostUrl, BM::Url::RealtimeHubPort());
        if (door && door->TurnedAway()) {
            LogError("Connect: the hub turns the connection away");
            co_return GiveUp(Refusals::kHubFull, !key);
        }
        co_await NextFrame();
    }
    if (reconnecting && tryCount == 0) Log("Reconnect2");
    Log("ConnectAction: Start");
    client = std::make_unique<RoomHubClient>(*channel, static_cast<IRoomHubReceiver&>(*this));
    // Lets a reply timer that was started for an earlier client see that its call is no longer
    // there to give up.
    ++clientNumber;
    Log("ConnectAction: 回線切り替えまで待機");
    networkWatch = Run(WatchNetwork());
    TakeSeat(key, tryCount);
}

// More than a message: TakeSeat compares an error with this text to tell a silent hub from one
// that refused.
QString Room::Unanswered() { return QString("the hub gave no reply within %1 s").arg(kReplySeconds); }

Routine Room::GiveUpUnanswered(int onClient, int call) {
    co_await UnscaledSeconds(kReplySeconds);
    if (client && onClient == clientNumber) client->GiveUp(call, Unanswered());
}

// Sends the join or the comeback for the channel just opened. Both share the two callbacks, which
// tell them apart by `key`.
void Room::TakeSeat(const RoomKey& key, int tryCount) {
    const auto seated = [=, this](const JoinResult& reply) {
        roomMember = reply.RoomMember;
        if (key) {
            Log("JoinSuccess\n" + Dump(roomMember));
            Log("user.roomMember.RoomId = " + roomMember.RoomId);
        } else {
            Log("ComebackSuccess\n" + Dump(roomMember));
        }
        // Cleared before the signals go out, because ForceReconnect refuses to act while it is
        // set, and what follows a comeback may need it.
        if (std::exchange(reconnecting, false)) {
            Log("Reconnect3");
            emit reconnected();
        }
        key ? emit joined(reply.RoomMember) : emit cameBack(reply.RoomMember);
    };
    const auto failed = [=, this](const QString& error) {
        LogError("RunJoin Error: " + error);
        LogError(QString("RunJoin tryCount = %1").arg(tryCount));
        // A join repeats at once until its try number reaches RunJoinRetryMax. A comeback asks the
        // manager, which goes by the game's clock if one is running, and pauses before each new
        // try.
        if (key ? tryCount >= RunJoinRetryMax : !mayComeBackAgain(tryCount))
            return GiveUp(error, !key, error == Unanswered());
        StartAttempt(key, tryCount + 1, key ? 0 : kComebackRetrySeconds);
    };
    // Kept for the life of the seat: Ready, Act, Leave and CheckAlive all send this id.
    generateId = SaveData::GenerateId.Get();
    const QString userName = SaveData::UserName.Get();
    Log("Create " + userName);
    const QString ver = Device::AppVersion();
    if (key) {
        Await(IRoomHub::Join{generateId, kPlatform, ver, kNoEvent, userName, *key}, seated, failed);
    } else {
        Await(IRoomHub::Comeback{generateId, kPlatform, ver}, seated, failed);
    }
}

void Room::GiveUp(const QString& error, bool comingBack, bool unanswered) {
    // Logged before Shutdown, which clears `reconnecting`. The signal comes last, so its receivers
    // find the room already closed.
    if (reconnecting) LogError("Reconnect Error: " + error);
    Shutdown(kGivingUp);
    emit gaveUp(comingBack, unanswered, Refusals::KindOf(error) == Refusals::Kind::ForAWhile);
}

// With `requestInit` the reply is passed on: a game's data as `readied`, an empty reply as
// `seatUnknown`. Without it the reply is only logged. A failure is emitted in both cases, and
// without a client nothing happens at all.
void Room::Ready(bool requestInit) {
    if (!client) return;
    Log("Ready: Start " + TrueFalse(requestInit));
    Await(
        IRoomHub::Ready{roomMember.RoomId, generateId, kPlatform, requestInit},
        [=, this](const std::optional<KyokuInit>& init) {
            Log("Ready: End " + TrueFalse(requestInit));
            if (!init) Log("Ready: re == null " + TrueFalse(requestInit));
            if (!requestInit) return;
            init ? emit readied(*init) : emit seatUnknown();
        },
        [=, this](const QString& error) { emit readyFailed(error, requestInit); });
}

void Room::Act(const QString& sendData) {
    Await(IRoomHub::Act{roomMember.RoomId, generateId, kPlatform, sendData});
}

// The seat and the saved room are forgotten only if the hub confirms. After a refusal or an error
// the connection is closed all the same, but the saved room id stays, and the manager's next
// Initialize would try to come back to it.
void Room::RunLeave(std::function<void()> finish) {
    const auto answered = [=, this](bool left) {
        if (left) {
            roomMember = {};
            SaveData::RoomIdSave = "";
        }
        Close();
        if (finish) finish();
    };
    // `finish` still runs, so a caller's loading overlay does not stay up.
    if (!client) return answered(false);
    Await(IRoomHub::Leave{roomMember.RoomId, generateId, kPlatform}, answered,
          [answered](const QString&) { answered(false); });
}

void Room::OnJoin(const JoinResponse& jr) {
    if (!jr.Members.IsNil()) emit membersReceived(jr.Members);
}

void Room::OnAct(const ActResponse& ar) {
    if (!ar.Members.IsNil()) emit actReceived(ar);
}

// A stream that holds no seat, as after its room's end, keeps nothing alive: it is given up as a lost one is,
// unless the player waits in a room.
void Room::OnCheckAlive() {
    Await(IRoomHub::CheckAlive{generateId, kPlatform}, [this](bool hasSeat) {
        const double now = Clock::UnscaledTime();
        if (hasSeat) {
            Log(QString("CheckAlive = true: %1").arg(now - lastCheckAliveDate));
            // Moved on only by a yes, so the logged number is the time between two confirmed
            // seats.
            lastCheckAliveDate = now;
            return;
        }
        Log("CheckAlive = false");
        if (isWaiting && isWaiting()) return Log("IsWaiting");
        if (!reconnecting) Reconnect();
    });
}

// A stream notices the loss of its network only after minutes.
Routine Room::WatchNetwork() {
    const NetworkReachability lastNetwork = Network();
    // Network() knows two results, so from here on a change means that the network has gone. A
    // start without one leaves nothing to watch.
    if (lastNetwork == NetworkReachability::NotReachable) co_return;
    while (Network() == lastNetwork) co_await UnscaledSeconds(kNetworkWatchSeconds);
    emit networkChanged(lastNetwork, Network());
    // Comes last, as Close, which Reconnect can call, stops this very routine.
    Reconnect();
}

void Room::OnDisconnect() {
    Log("ConnectAction: 切断したのでRecconectへ");
    Reconnect();
}

// Ends in one of two ways. In a running game with `autoReconnecting` set it starts a comeback;
// otherwise it closes the room and emits `lost`.
void Room::Reconnect() {
    Log("Reconnect: Start");
    if (quit) return Log("Reconnect: quit");
    if (reconnecting) return LogError("Reconnect: reconnecting");
    const bool gameEnded = isGameEnd();
    if (gameEnded) Log("Reconnect: リザルト画面なので再接続しない");
    if (!autoReconnecting || gameEnded) {
        if (!gameEnded) Log("Reconnect: !autoReconnecting");
        Close();
        return emit lost();
    }
    // Set before anyone is told, so that a second report of the same loss, from the stream or the
    // network watch, goes no further than the check above.
    reconnecting = true;
    emit reconnectStarted();
    Log("Reconnect1");
    RunComeback();
}

void Room::ForceReconnect(int spot, float forceReconnectInterval, const QString& info) {
    const double now = Clock::UnscaledTime();
    const double sinceLastForced = lastForceReconnectTime ? now - *lastForceReconnectTime : now;
    // With an interval of 10 and a last forced reconnection at 100, a call at 110 is still refused
    // and one at 110.5 goes through. A negative interval is never too soon, and neither is the
    // first call.
    const bool tooSoon = lastForceReconnectTime && sinceLastForced <= forceReconnectInterval;
    if (!autoReconnecting || tooSoon || reconnecting || !client) return LogRefusedReconnect(sinceLastForced);
    Log("ForceReconnect info " + info);
    lastForceReconnectTime = now;
    Reconnect();
    // Spot 0 marks a reconnection that is not to be reported.
    if (spot != 0) ErrorCodeManager::InsertErrorCode(E13, generateId, spot, SaveData::RoomIdSave);
}

// One line of what held the reconnection back.
void Room::LogRefusedReconnect(double sinceLastForced) {
    Log::Guarded(
        "the line of a refused reconnection",
        [&] {
            const QString network = OnlineLog::NetworkReachabilityJp(Network());
            QString line;
            // The value under `forceReconnectInterval` is the time since the last forced
            // reconnection, or the clock's reading if there was none.
            for (const auto& [name, value] : {std::pair<QString, QString>{"internetReachability", network},
                                              {"internetReachability", network},
                                              {"autoReconnecting", TrueFalse(autoReconnecting)},
                                              {"forceReconnectInterval", QString::number(sinceLastForced)},
                                              {"reconnecting", TrueFalse(reconnecting)},
                                              {"client", TrueFalse(client != nullptr)},
                                              {"internetReachability", network}})
                line += QString("%1=%2,").arg(name, value);
            LogError(line);
        },
        [](const QString& error) { LogError(QString("ForceReconnect Error: %1").arg(error)); });
}

// Leaves `reconnecting` and `autoReconnecting` alone, since each new attempt of a running comeback
// passes through here. Shutdown is the one that clears them. With nothing open it does no harm to
// call it.
void Room::Close() {
    connecting.Stop();
    networkWatch.Stop();
    if (client) Log("Dispose Context");
    // The client was built on the channel, so it goes first.
    client.reset();
    DetachChannel();
}

void Room::DetachChannel() {
    if (!channel) return;
    // Removing an entry joins its thread. `closed` is the last thing a thread sets, so the join
    // hardly waits.
    std::erase_if(closingChannels, [](const ClosingChannel& closing) { return closing.closed->load(); });
    ClosingChannel& closing = closingChannels.emplace_back();
    // The exchange empties `channel`, leaving the room free to open another while this one closes.
    // Destroying the jthread asks it to stop, which cuts the wait short.
    closing.thread = std::jthread([closed = closing.closed, channel = std::exchange(channel, nullptr),
                                   wait = waitBetweenClosingChecks](std::stop_token stop) mutable {
        ShutdownRequest(std::move(stop), std::move(channel), wait);
        *closed = true;
    });
}

// A channel that has been let go of is closed only once it has stood ready for five checks a second apart:
// the cancelling of its streams then reaches the hub over a working connection, and the hub frees the seat at
// once. An idle channel is made to connect first. One that never settles is closed after a minute, and a
// stopped thread closes its channel at once.
void Room::ShutdownRequest(std::stop_token stop, std::shared_ptr<HubChannel> channel,
                           const std::function<bool(std::stop_token)>& wait) {
    using State = HubChannel::State;
    constexpr int kReadyChecks = 5, kMostChecks = 60;
    if (!channel) return;
    try {
        int readyChecks = 0;
        for (int check = 0; check < kMostChecks && channel->GetState() != State::Shutdown; ++check) {
            const State state = channel->GetState();
            // Anything but Ready starts the count again: Ready, Ready, Connecting and then five
            // times Ready ends at the eighth check.
            readyChecks = state == State::Ready ? readyChecks + 1 : 0;
            if (readyChecks >= kReadyChecks) break;
            if (state == State::Idle) channel->GetState(true);
            if (!wait(stop) || stop.stop_requested()) break;
        }
    } catch (const std::exception& error) {
        // An exception must not leave the thread's function, as that would end the program. The
        // channel is still closed below.
        LogError(QString("ShutdownRequest loop: %1").arg(error.what()));
    }
    ChannelShutdown(channel);
}

// The predicate is never true, so only the second's end or a stop request wakes it. The mutex
// guards nothing and is there because the wait requires one. False means stopped.
bool Room::WaitASecond(std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    wake.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; });
    return !stop.stop_requested();
}

void Room::ChannelShutdown(std::shared_ptr<HubChannel>& channel) {
    if (!channel || channel->GetState() == HubChannel::State::Shutdown) return;
    channel.reset();
    Log("ShutdownEnd");
}

void Room::Shutdown(int spot) {
    Log(QString("Shutdown %1").arg(spot));
    reconnecting = autoReconnecting = false;
    Close();
}

void Room::OnApplicationQuit() {
    Log("OnApplicationQuit: 終了するので破棄");
    // Set first, so that a loss reported from now on ends at Reconnect's first check.
    quit = true;
    Shutdown(kQuit);
}

void Room::OnDestroy() {
    quit = true;
    Shutdown(kDestruction);
}

REGISTER_QML_TYPE(Room)
#include "moc_room.cpp"
