#pragma once

#include "persistence/wire/online_records.h"

// What travels over the realtime hub. The game and the server share these records.
namespace ServiceDefinition {

namespace Define {
inline constexpr int MemberMax = 2;
inline constexpr char SplitId = '_';
// The room key of all who are not looking for a friend.
inline constexpr char kRandomKey[] = "0";
// The clock of the first move starts once the players have been introduced.
inline constexpr double kVersusSeconds = 4;
// What the opponent's clock and the hub's allow for a move's way over the network.
inline constexpr double kLatencySeconds = 0.5;
}  // namespace Define

enum class ConnectType : std::int32_t { Connect, Ready, Disconnect, Comeback, NoResponse };
enum class KyokuState : std::int32_t { Ready, Playing, NextKyokuWait, Shukyoku };

struct GameStatus {
    bool isMyTurn = false;
    float onePlayLifeTime = 0, reserveLifeTime = 0;
    ConnectType connectType = ConnectType::Connect;
    WIRE_FIELDS(isMyTurn, onePlayLifeTime, reserveLifeTime, connectType)
};

// One player of a room. The user id never travels, since it is all that the server knows a player by.
struct RoomMember : Wire::ValueRecord {
    QString RoomId = "";
    int Rate = 0, Grade = 0;
    int PlayerId = 0;  // 1 moves first, 2 second
    QString Name = "";
    std::optional<GameStatus> gameStatus = GameStatus();
    QString Icon = "";
    int Count_All = 0, Count_Win = 0, Win_Consective = 0, Tactics = 0;
    QString Log_Battle = "";
    int Platform = 0;
    WIRE_FIELDS(RoomId, Rate, Grade, PlayerId, Name, gameStatus, Icon, Count_All, Count_Win, Win_Consective,
                Tactics, Log_Battle, Platform)

    // The member with that profile, not yet seated; one without a name is given one.
    static RoomMember Create(const OnlineDto& profile = {});
    OnlineDto Profile() const;

    // -1 without a seat.
    int GetPlayerIndex() const { return PlayerId == 1 || PlayerId == 2 ? PlayerId - 1 : -1; }
    bool Is(ConnectType type) const { return gameStatus && gameStatus->connectType == type; }
};

using MemberList = Wire::List<RoomMember>;

struct JoinResult : Wire::ValueRecord {
    ServiceDefinition::RoomMember RoomMember;
    WIRE_FIELDS(RoomMember)
};
// With no game to come back to, the member's room id is empty.
using ComebackResult = JoinResult;

// One member waits for an opponent; two are a match.
struct JoinResponse {
    MemberList Members;
    WIRE_FIELDS(Members)
};

struct ActResponse {
    MemberList Members;
    Wire::List<QString> CommandList;
    WIRE_FIELDS(Members, CommandList)
};

struct KyokuInit {
    QString ReproductionKyokuData;  // the moves so far, packed
    KyokuState State = KyokuState::Ready;
    float DefaultUserHaveTime = 0;  // seconds for each move
    float OnePlayTime = 0;
    float OnePlayUseHaveTime = 0;  // seconds left for the move in hand
    MemberList Members;
    QString Friend;  // the room key
    WIRE_FIELDS(ReproductionKyokuData, State, DefaultUserHaveTime, OnePlayTime, OnePlayUseHaveTime, Members,
                Friend)
};

// The room is over.
struct ResultResponse : Wire::ValueRecord {
    QString Result;
    float NextKyokuWaitTime = 0;
    bool Shukyoku = false;
    WIRE_FIELDS(Result, NextKyokuWaitTime, Shukyoku)
};

}  // namespace ServiceDefinition
