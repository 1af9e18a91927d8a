#pragma once

#include "kifu/codec/packed_kifu.h"
#include "online/hub/room_hub_client.h"
#include "protocol/reproduction_action.h"
#include "tests/support/test_server.h"

// A scripted player on the real hub. Each call returns once the hub has replied; no frames pass meanwhile.
class HubPlayer : ServiceDefinition::IRoomHubReceiver {
public:
    // The server comes to know the user, whose id is the name unless another is given, with this rating and
    // 30 games.
    HubPlayer(TestServer& server, const QString& id, int rate = 250, const QString& name = {});

    // None when the call failed. The others report a failed call, and then give what a refusal would.
    template <typename Method>
    std::optional<typename Method::Reply> Call(const Method& method) {
        std::optional<typename Method::Reply> reply;
        bool failed = false;
        client->Call(
            method, [&](const auto& value) { reply.emplace(value); }, [&](const QString&) { failed = true; });
        EXPECT_TRUE(TestClock::AwaitInRealTime([&] { return reply || failed; }));
        return reply;
    }

    void Join(const QString& key = "0");
    // On a new stream; whether there was a game to come back to and the hub gave the seat.
    bool Comeback();
    std::optional<ServiceDefinition::KyokuInit> Ready(bool requestInit = true);
    bool Act(const QString& command);
    bool Act(ReproductionAction action);
    // Sends the last of the moves, which are those of the whole game so far.
    bool Play(const QString& moves);
    // Afterwards all that the hub has sent so far has arrived.
    void Sync() { Call(ServiceDefinition::IRoomHub::CheckAlive{id}); }
    void Disconnect() { client.reset(); }
    // It answers no more checks, as a stream whose network has gone.
    void Quiet() { quiet = true; }

    int Seat() const { return member.GetPlayerIndex(); }

    const QString id, name;
    ServiceDefinition::RoomMember member;
    // What has been broadcast to it.
    ServiceDefinition::MemberList members;
    QStringList commands;
    int results = 0;

private:
    void Connect();
    void OnJoin(const ServiceDefinition::JoinResponse& jr) override { members = jr.Members; }
    void OnAct(const ServiceDefinition::ActResponse& ar) override;
    void OnResult(const ServiceDefinition::ResultResponse&) override { ++results; }
    void OnCheckAlive() override {
        if (!quiet) client->Call(ServiceDefinition::IRoomHub::CheckAlive{id});
    }
    void OnDisconnect() override {}

    const int port;
    bool quiet = false;
    std::shared_ptr<HubChannel> channel;
    std::unique_ptr<ServiceDefinition::RoomHubClient> client;
};

// Black mates with the seventh move.
inline const QString kQuickMate = "7776FU6172KI8833UM4142KI3342UM5161OU0052KI";
