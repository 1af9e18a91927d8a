/*
 * Keeps a seat's clocks, connection state and connection log, and makes the room members that
 * carry them. SetTurn renews the clock of a move and rewards a quick one, while every entry of the
 * log comes from SetConnectType, also when AddNoResponseValue finds a seat silent. Each Create
 * passes through Named, so no member made here lacks a name.
 */
#include "protocol/hub_messages.h"

#include "platform/clock.h"

namespace ServiceDefinition {
namespace {

constexpr char kNoName[] = "名無し";
// The clock of a move in hand, and the reserve that a quick move adds to.
constexpr float kOnePlaySeconds = 3, kReserveSeconds = 13, kQuickMoveSeconds = 2;
constexpr float kNoResponseWaitSeconds = 4;
constexpr double kDisconnectRateLimit = 0.33;

// The rule of every member that is made rather than read.
RoomMember Named(RoomMember member) {
    if (member.Name.isEmpty()) member.Name = kNoName;
    return member;
}

}  // namespace

void GameStatus::InitLifeTime() {
    isMyTurn = false;
    usedLifeTime = 0;
    noResponseValue = 0;
    onePlayLifeTime = kOnePlaySeconds;
    reserveLifeTime = kReserveSeconds;
    // Entries logged before the next SetPaifuIndex carry this -1.
    paifuIndex = -1;
}

void GameStatus::SetTurn(bool myTurn) {
    isMyTurn = myTurn;
    if (myTurn) {
        usedLifeTime = 0;
        onePlayLifeTime = kOnePlaySeconds;
        if (IsConnect()) disconnectWaitTime = 0;
    } else if (IsConnect() && kOnePlaySeconds - onePlayLifeTime <= kQuickMoveSeconds) {
        // With 1.5 of the 3 seconds left the move took 1.5, so a reserve of 10 becomes 11, but
        // never more than 13. With 0.5 left it took 2.5 and earns nothing.
        reserveLifeTime = std::min(reserveLifeTime + 1, kReserveSeconds);
    }
}

bool GameStatus::IsConnect() const {
    return connectType == ConnectType::Connect || connectType == ConnectType::Ready;
}

bool GameStatus::IsDisConnect() const {
    return connectType == ConnectType::Disconnect || connectType == ConnectType::NoResponse;
}

bool GameStatus::IsDisconnectRateClear() const {
    // A game without any time counts as clear, which also avoids a division by zero. 30 seconds
    // away out of 100 pass, 40 do not.
    return controlTime <= 0 || disconnectTime / controlTime < kDisconnectRateLimit;
}

void GameStatus::AddNoResponseValue(int add) {
    // A seat that is already away is not counted, so its wait is not started afresh.
    if (!IsConnect()) return;
    noResponseValue += add;
    // In steps of 1, the sixth call gets past this line. The count is not reset here, so a seat
    // that connects again needs ResetNoResponseValue, or the next step drops it at once.
    if (noResponseValue < NoResponseMax) return;
    SetConnectType(ConnectType::NoResponse);
    disconnectWaitTime = kNoResponseWaitSeconds;
}

void GameStatus::SetConnectType(ConnectType type) {
    const auto isConnected = [](ConnectType of) {
        return of == ConnectType::Connect || of == ConnectType::Ready;
    };
    // Has to be worked out before connectType is overwritten. Ready to Disconnect is noted, and so
    // is Disconnect to NoResponse.
    const bool noted = type != connectType && !(isConnected(type) && isConnected(connectType));
    connectType = type;
    if (!noted) return;
    const DateTime now = Clock::Now();
    const std::lock_guard guard(lockObject.mutex);
    if (!log.isEmpty()) log += '~';
    // A Disconnect at move 12, at 5 minutes and 7 seconds past the hour, reads "2|12|5:7". The
    // type is the enum's number, so reordering ConnectType would change what the entries mean.
    log += QString("%1|%2|%3:%4")
               .arg(static_cast<int>(type))
               .arg(paifuIndex)
               .arg(now.Minute())
               .arg(now.Second());
}

QString GameStatus::GetLog() {
    const std::lock_guard guard(lockObject.mutex);
    // Reading and emptying under one lock means that no entry is lost or returned twice.
    return std::exchange(log, QString());
}

RoomMember RoomMember::Create() { return Named({.UserId = 0, .EventId = 0}); }

RoomMember RoomMember::Create(const QString& roomId) {
    RoomMember member = Create();
    member.RoomId = roomId;
    return member;
}

RoomMember RoomMember::Create(const OnlineDto& profile) {
    // Room, seat and platform are not in a profile and keep their defaults, so Platform must be
    // set before MemberId() is of use.
    return Named({.Rate = profile.rate,
                  .Grade = profile.rank,
                  .Name = profile.name,
                  .Icon = profile.icon,
                  .Count_All = profile.count_all,
                  .Count_Win = profile.count_win,
                  .Win_Consective = profile.win_consective,
                  .Tactics = profile.tactics,
                  .Log_Battle = profile.log_battle,
                  .GenerateId = profile.generate_id,
                  .UserId = profile.id,
                  .Ver = profile.app_ver,
                  .EventId = 0});
}

RoomMember RoomMember::Create(const RoomMember& rm, int playerId) {
    // The game status is copied along with its log, but gets a mutex of its own.
    RoomMember seated = rm;
    seated.PlayerId = playerId;
    return Named(seated);
}

OnlineDto RoomMember::Profile() const {
    // UserId is not handed on, so the profile's id keeps the default of OnlineDto.
    return {.generate_id = GenerateId,
            .name = Name,
            .app_ver = Ver,
            .rank = Grade,
            .rate = Rate,
            .count_all = Count_All,
            .count_win = Count_Win,
            .win_consective = Win_Consective,
            .tactics = Tactics,
            .log_battle = Log_Battle,
            .icon = Icon};
}

QString RoomMember::ConvertMemberId(const QString& generateId, int platform) {
    return QString("%1%2%3").arg(generateId).arg(Define::SplitId).arg(platform);
}

}  // namespace ServiceDefinition
