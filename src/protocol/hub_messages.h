#pragma once

#include <QStringList>
#include <mutex>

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

// A seat's turn and connection. Only the first four fields travel; the rest is the hub's bookkeeping of the
// seat, which the game never touches.
struct GameStatus {
    bool isMyTurn = false;
    float onePlayLifeTime = 0, reserveLifeTime = 0;
    ConnectType connectType = ConnectType::Connect;
    WIRE_FIELDS(isMyTurn, onePlayLifeTime, reserveLifeTime, connectType)

    // Unanswered alive checks after which a connected seat counts as not responding.
    static constexpr int NoResponseMax = 6;

    // What is announced for the seat when its time runs out.
    QStringList timeLimitCommand;
    // Seconds of the move in hand, and before a lost seat is given up.
    float usedLifeTime = 0, disconnectWaitTime = 0;
    QString hstId, connectionId;
    QString subLimitCommand;
    int noResponseValue = 0;
    // Seconds of the game, and of those the seat was away.
    float controlTime = 0, disconnectTime = 0;
    // The move number of the last entry of the log.
    int paifuIndex = 0;
    bool isConnect = false;

    void InitLifeTime();
    void SetTurn(bool myTurn);
    // Connect or Ready.
    bool IsConnect() const;
    // Disconnect or NoResponse.
    bool IsDisConnect() const;
    // Away for less than a third of the game.
    bool IsDisconnectRateClear() const;
    void AddNoResponseValue(int add);
    void ResetNoResponseValue() { noResponseValue = 0; }
    void SetPaifuIndex(int index) { paifuIndex = index; }
    void SetIsConnect(bool connected) { isConnect = connected; }
    void ResetLimitCommand() { timeLimitCommand.clear(); }
    void SetLimitCommand(const QString& command) { timeLimitCommand.append(command); }
    // Every change of type, other than between Connect and Ready, goes into the log as
    // "type|move number|minute:second", the entries joined by "~".
    void SetConnectType(ConnectType type);
    // Empties the log.
    QString GetLog();

private:
    // Each status has one of its own, also a copy.
    struct Lock {
        Lock() = default;
        Lock(const Lock&) {}
        Lock& operator=(const Lock&) { return *this; }
        std::mutex mutex;
    };

    Lock lockObject;
    QString log;
};

// One player of a room. The wire form leaves out who the player is to the server: a member that has been read
// has no GenerateId or Ver, and -1 for UserId and EventId.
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
    // A comeback's member without a room forgets the saved room and settles the game left in play, so only
    // an empty id, never a missing one, says that there is no game.
    WIRE_NEEDED(RoomId)

    // Never on the wire. UserId is the number of the player's profile on the server, 0 for nobody.
    QString GenerateId = "";
    int UserId = -1;
    QString Ver = "";
    int EventId = -1;

    // A blank member, all zero and empty, named "名無し".
    static RoomMember Create();
    static RoomMember Create(const QString& roomId);
    // The player with that profile, not yet seated.
    static RoomMember Create(const OnlineDto& profile);
    // The same player in the seat `playerId`.
    static RoomMember Create(const RoomMember& rm, int playerId);
    OnlineDto Profile() const;

    // What the server knows a player's device by: "<user id>_<platform>".
    static QString ConvertMemberId(const QString& generateId, int platform);
    QString MemberId() const { return ConvertMemberId(GenerateId, Platform); }
    bool IsDefault() const { return UserId == 0; }
    void SetConnectionId(const QString& id) { Status().connectionId = id; }
    void SetHstId(const QString& id) { Status().hstId = id; }

    // -1 without a seat.
    int GetPlayerIndex() const { return PlayerId == 1 || PlayerId == 2 ? PlayerId - 1 : -1; }
    bool Is(ConnectType type) const { return gameStatus && gameStatus->connectType == type; }

private:
    GameStatus& Status() { return gameStatus ? *gameStatus : gameStatus.emplace(); }
};

using MemberList = Wire::List<RoomMember>;

struct JoinResult : Wire::ValueRecord {
    ServiceDefinition::RoomMember RoomMember;
    WIRE_FIELDS(RoomMember)
    WIRE_NEEDED(RoomMember)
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

// The result of one game of a room, as the hub notes it.
struct KyokuResult {
    QString onlineResult;
    int nextKyokuWaitTime = 0;
    WIRE_FIELDS(onlineResult, nextKyokuWaitTime)
};

// One command as a record of its own. Commands travel as plain texts in ActResponse.
struct CommandList : Wire::ValueRecord {
    QString Command;
    WIRE_FIELDS(Command)

    QString ToString() const { return Command.isNull() ? QString("") : Command; }
};

}  // namespace ServiceDefinition
