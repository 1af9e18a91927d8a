#pragma once

#include <string_view>

#include "protocol/hub_messages.h"

// The contract of the hub. Each frame of its stream is one array:
//     call            [message id, method id, arguments], or without the message id when no reply is wanted
//     reply           [message id, method id, result]
//     error reply     [message id, status code, detail, message]
//     broadcast       [method id, body]
namespace ServiceDefinition {

inline constexpr char kHubPath[] = "/IRoomHub/Connect";

// FNV-1a.
constexpr std::int32_t MethodId(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char byte : name) hash = (hash ^ byte) * 16777619u;
    return static_cast<std::int32_t>(hash);
}

// The calls, each as the record of its arguments.
namespace IRoomHub {

struct Join {
    static constexpr auto kId = MethodId("Join");
    using Reply = JoinResult;
    QString generateId;
    int platform = 0;
    QString ver;
    int eventId = 0;
    QString name, friendKey;
    WIRE_FIELDS(generateId, platform, ver, eventId, name, friendKey)
    WIRE_SECRETS(generateId)
};

struct Comeback {
    static constexpr auto kId = MethodId("Comeback");
    using Reply = ComebackResult;
    QString generateId;
    int platform = 0;
    QString ver;
    WIRE_FIELDS(generateId, platform, ver)
    WIRE_SECRETS(generateId)
};

struct Leave {
    static constexpr auto kId = MethodId("Leave");
    using Reply = bool;
    QString roomId, generateId;
    int platform = 0;
    WIRE_FIELDS(roomId, generateId, platform)
    WIRE_SECRETS(generateId)
};

struct Ready {
    static constexpr auto kId = MethodId("Ready");
    using Reply = std::optional<KyokuInit>;
    QString roomId, generateId;
    int platform = 0;
    bool requestInit = false;
    WIRE_FIELDS(roomId, generateId, platform, requestInit)
    WIRE_SECRETS(generateId)
};

struct CheckAlive {
    static constexpr auto kId = MethodId("CheckAlive");
    using Reply = bool;
    QString generateId;
    int platform = 0;
    WIRE_FIELDS(generateId, platform)
    WIRE_SECRETS(generateId)
};

struct Act {
    static constexpr auto kId = MethodId("Act");
    using Reply = bool;
    QString roomId, generateId;
    int platform = 0;
    QString command;
    WIRE_FIELDS(roomId, generateId, platform, command)
    WIRE_SECRETS(generateId)
};

}  // namespace IRoomHub

// The broadcasts.
class IRoomHubReceiver {
public:
    static constexpr auto kOnJoin = MethodId("OnJoin");
    static constexpr auto kOnAct = MethodId("OnAct");
    static constexpr auto kOnResult = MethodId("OnResult");
    static constexpr auto kOnCheckAlive = MethodId("OnCheckAlive");

    virtual void OnJoin(const JoinResponse& jr) = 0;
    virtual void OnAct(const ActResponse& ar) = 0;
    virtual void OnResult(const ResultResponse& rr) = 0;
    virtual void OnCheckAlive() = 0;
    // The stream has ended, but not by this side's doing.
    virtual void OnDisconnect() = 0;

protected:
    ~IRoomHubReceiver() = default;
};

}  // namespace ServiceDefinition
