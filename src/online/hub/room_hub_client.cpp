#include "online/hub/room_hub_client.h"

#include "platform/log.h"

namespace ServiceDefinition {
namespace {

constexpr int kBroadcastSize = 2;
constexpr int kErrorReplySize = 4;
constexpr char kStreamEnded[] = "the stream has ended";
constexpr int kDetail = 2;
constexpr int kMessage = 3;

// What an error reply gives as its reason, which the caller can tell apart from any other (Refusals): its
// message, else its detail; a reply with neither is told by the whole of it.
QString ReasonOf(const Wire::Value& reply) {
    for (const int at : {kMessage, kDetail})
        if (const QString text = reply.At(at).Text(); !text.isEmpty()) return text;
    return reply.ToJson();
}

}  // namespace

RoomHubClient::RoomHubClient(HubChannel& channel, IRoomHubReceiver& receiver)
    : receiver(receiver), stream(channel.OpenStream()) {
    stream->onEnd = [this] { End(); };
    // A frame that cannot be read is passed over; a call whose reply it was fails at its bound (Room).
    stream->onFrame = [this](const QByteArray& frame) {
        try {
            Receive(Wire::Value::Parse(frame));
        } catch (const Wire::Error& error) {
            Log::Error(QString("The hub sent a frame that cannot be read: %1").arg(error.what()));
        }
    };
}

void RoomHubClient::Send(const QByteArray& frame, Waiting call) {
    if (*ended) return call.failed ? call.failed(kStreamEnded) : void();
    waiting.emplace(lastMessageId, std::move(call));
    stream->Write(frame);
}

void RoomHubClient::GiveUp(int call, const QString& why) {
    const auto entry = waiting.extract(call);
    if (entry && entry.mapped().failed) entry.mapped().failed(why);
}

void RoomHubClient::Receive(const Wire::Value& frame) {
    if (frame.Size() < kBroadcastSize) throw Wire::Error("too few elements");
    const int id = Wire::Read<int>(frame.At(0));
    if (frame.Size() == kBroadcastSize) return Broadcast(id, frame.At(1));

    const auto entry = waiting.extract(id);
    if (!entry) return;
    const Waiting& call = entry.mapped();
    QString failure;
    try {
        if (frame.Size() != kErrorReplySize) return call.replied(frame.At(2));
        failure = ReasonOf(frame);
    } catch (const Wire::Error& error) {
        failure = error.what();
    }
    if (call.failed) call.failed(failure);
}

void RoomHubClient::Broadcast(int methodId, const Wire::Value& body) {
    switch (methodId) {
        case IRoomHubReceiver::kOnJoin: return receiver.OnJoin(Wire::Read<JoinResponse>(body));
        case IRoomHubReceiver::kOnAct: return receiver.OnAct(Wire::Read<ActResponse>(body));
        case IRoomHubReceiver::kOnResult: return receiver.OnResult(Wire::Read<ResultResponse>(body));
        case IRoomHubReceiver::kOnCheckAlive: return receiver.OnCheckAlive();
    }
}

void RoomHubClient::End() {
    *ended = true;
    const std::weak_ptr alive = ended;
    for (const auto& [id, call] : std::exchange(waiting, {})) {
        if (call.failed && !alive.expired()) call.failed(kStreamEnded);
    }
    if (!alive.expired()) receiver.OnDisconnect();
}

}  // namespace ServiceDefinition
