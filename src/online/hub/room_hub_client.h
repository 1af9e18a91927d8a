#pragma once

#include <map>

#include "persistence/wire/wire_codec.h"
#include "protocol/hub_methods.h"
#include "protocol/hub_stream.h"

namespace ServiceDefinition {

// The typed client of the hub, on one stream. Destroying it closes the stream and drops the calls that still
// wait; that may be done from within any of its callbacks.
class RoomHubClient {
public:
    using Failed = std::function<void(const QString& error)>;

    RoomHubClient(HubChannel& channel, IRoomHubReceiver& receiver);
    RoomHubClient(const RoomHubClient&) = delete;

    // `method` is one of IRoomHub. A call fails on an error reply (with the reason that the hub gave), on a
    // reply that cannot be read, when the stream ends first and when it is given up (`GiveUp`). Returns the
    // call's number on this client.
    template <typename Method>
    int Call(const Method& method, std::function<void(const typename Method::Reply&)> replied = {},
             Failed failed = {}) {
        const auto read = [replied](const Wire::Value& result) {
            const auto reply = Wire::Read<typename Method::Reply>(result);
            if (replied) replied(reply);
        };
        Send(Wire::Pack(std::tuple(++lastMessageId, Method::kId, method)), {read, std::move(failed)});
        return lastMessageId;
    }
    // The call's reply is no longer waited for: it fails with `why` now, and a reply that comes later is
    // passed over. Nothing happens to a call that has ended.
    void GiveUp(int call, const QString& why);

private:
    struct Waiting {
        std::function<void(const Wire::Value&)> replied;
        Failed failed;
        PendingWork work;
    };

    void Send(const QByteArray& frame, Waiting call);
    void Receive(const Wire::Value& frame);
    void Broadcast(int methodId, const Wire::Value& body);
    void End();

    IRoomHubReceiver& receiver;
    const std::shared_ptr<HubStream> stream;
    // Tells End whether a callback has destroyed the client.
    const std::shared_ptr<bool> ended = std::make_shared<bool>(false);
    std::map<int, Waiting> waiting;
    int lastMessageId = 0;
};

}  // namespace ServiceDefinition
