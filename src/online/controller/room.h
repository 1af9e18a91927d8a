#pragma once

#include <list>
#include <thread>

#include "online/controller/online_log.h"
#include "online/hub/room_hub_client.h"
#include "platform/behaviour.h"
#include "platform/log_queue.h"

// The game's one connection to the hub, and the local player's seat there. It knows no screen: what it
// hears goes out through its signals.
class Room : public Behaviour, ServiceDefinition::IRoomHubReceiver {
    Q_OBJECT

public:
    static constexpr int RunJoinRetryMax = 2;
    // How long a hub that cannot be reached is tried.
    static constexpr float kConnectSeconds = 180;
    // After this long without a connection, a join looks whether the hub's door turns it away.
    static constexpr float kDoorCheckSeconds = 2;
    static constexpr float kForceReconnectInterval = 20;
    // Between the tries of a comeback: the hub gives the seat over only once its old stream has gone quiet.
    static constexpr float kComebackRetrySeconds = 3;
    // How long any call waits for the hub's reply. One that has none by then has failed.
    static constexpr float kReplySeconds = 10;

    // The host of the player's unfinished game when restoring, else that of the kind of match; empty for
    // none.
    static QString GetHost(const Shogi::OnlineInfoJson& info, bool restore, std::optional<bool> isFriend);

    static NetworkReachability Network();
    // Safe from the hub's threads: the lines reach the log through the run's queue.
    static void Log(const QString& message) { LogQueue::Shared().Enqueue(message); }
    static void LogError(const QString& message) { LogQueue::Shared().EnqueueError(message); }

    QString hostUrl;
    // A lost connection is rebuilt; set while a matched game is on.
    bool autoReconnecting = false;
    // Asked before that: the result screen needs no connection.
    std::function<bool()> isGameEnd;
    // Whether the player is alone in the room, for the log.
    std::function<bool()> isWaiting;
    // Whether a comeback that has failed `tries + 1` times is tried again on a new stream.
    std::function<bool(int tries)> mayComeBackAgain = [](int tries) { return tries < RunJoinRetryMax; };
    // In Clock::UnscaledTime.
    double lastCheckAliveDate = 0;
    ServiceDefinition::RoomMember roomMember;

    bool Reconnecting() const { return reconnecting; }

    // Both connect anew.
    void RunJoin(const QString& roomKey) { StartAttempt(roomKey, 0); }
    void RunComeback() { StartAttempt(std::nullopt, 0); }
    // Without a connection these three do nothing; `finish` runs either way.
    void Ready(bool requestInit);
    void Act(const QString& sendData);
    void RunLeave(std::function<void()> finish = {});

    // At most once in `forceReconnectInterval` seconds. A `spot` other than 0 is reported to the server.
    void ForceReconnect(int spot, float forceReconnectInterval, const QString& info);
    void Shutdown(int spot);

    // How a closing thread waits between two checks of its channel's state: a second, or less once `stop` is
    // requested; false when it was. Set before the channel is let go of.
    std::function<bool(std::stop_token stop)> waitBetweenClosingChecks = WaitASecond;

signals:
    void joined(const ServiceDefinition::RoomMember& member);
    void cameBack(const ServiceDefinition::RoomMember& member);
    // The reply to a ready call that asked for the game.
    void readied(const ServiceDefinition::KyokuInit& init);
    // A ready call that asked for the game was answered with nothing: the hub knows of no such seat.
    void seatUnknown();
    // A ready call failed; `requestInit` as it was called.
    void readyFailed(const QString& error, bool requestInit);
    void membersReceived(const ServiceDefinition::MemberList& members);
    void actReceived(const ServiceDefinition::ActResponse& response);
    void resultReceived(const ServiceDefinition::ResultResponse& response);
    // The connection is gone, and is being rebuilt or not.
    void reconnectStarted();
    void lost();
    void reconnected();
    void networkChanged(NetworkReachability previous, NetworkReachability now);
    // Joining (`comingBack` false) or coming back has failed for good; `unanswered` when the hub's reply to
    // the last try never came, `busy` when the hub refused it for a while (Refusals::Kind::ForAWhile).
    void gaveUp(bool comingBack, bool unanswered, bool busy);

protected:
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    // None comes back to the running game.
    using RoomKey = std::optional<QString>;

    // A call of the hub on the current stream, given up when its reply has not come within kReplySeconds.
    template <typename Method>
    void Await(const Method& method, std::function<void(const typename Method::Reply&)> replied = {},
               ServiceDefinition::RoomHubClient::Failed failed = {}) {
        if (!client) return;
        Run(GiveUpUnanswered(clientNumber, client->Call(method, std::move(replied), std::move(failed))));
    }
    Routine GiveUpUnanswered(int onClient, int call);
    static QString Unanswered();

    void StartAttempt(const RoomKey& key, int tryCount, double delay = 0);
    Routine Connect(RoomKey key, int tryCount, double delay);
    void TakeSeat(const RoomKey& key, int tryCount);
    void GiveUp(const QString& error, bool comingBack, bool unanswered = false);
    void Reconnect();
    void LogRefusedReconnect(double sinceLastForced);
    Routine WatchNetwork();
    void Close();
    // Lets go of the channel at once, and closes it on a thread of its own (ShutdownRequest).
    void DetachChannel();
    static bool WaitASecond(std::stop_token stop);
    static void ShutdownRequest(std::stop_token stop, std::shared_ptr<HubChannel> channel,
                                const std::function<bool(std::stop_token)>& wait);
    static void ChannelShutdown(std::shared_ptr<HubChannel>& channel);

    void OnJoin(const ServiceDefinition::JoinResponse& jr) override;
    void OnAct(const ServiceDefinition::ActResponse& ar) override;
    void OnResult(const ServiceDefinition::ResultResponse& rr) override { emit resultReceived(rr); }
    void OnCheckAlive() override;
    void OnDisconnect() override;

    std::shared_ptr<HubChannel> channel;
    std::unique_ptr<ServiceDefinition::RoomHubClient> client;
    // Tells the clients apart.
    int clientNumber = 0;

    QString generateId;
    RoutineHandle connecting, networkWatch;
    bool reconnecting = false;
    // The game is quitting: nothing is rebuilt any more.
    bool quit = false;
    std::optional<double> lastForceReconnectTime;
    // The channels being closed. Their threads are stopped and joined with the Room, and a stopped one closes
    // its channel at once.
    struct ClosingChannel {
        std::shared_ptr<std::atomic<bool>> closed = std::make_shared<std::atomic<bool>>(false);
        std::jthread thread;
    };
    std::list<ClosingChannel> closingChannels;
};
