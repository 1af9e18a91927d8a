/*
 * Runs one table of the hub: it seats two players, passes their commands through the referee,
 * keeps the move clock and broadcasts the outcome to both streams. The second Sit moves the room
 * from Waiting to Starting, Ready from both seats starts a game, and Act then feeds in moves and
 * resignations. Advance has to be called with the elapsed time, as nothing else runs the clock. A
 * finished game goes through EndGame, which stores it and closes the room if a player is away;
 * otherwise two wishes for a rematch lead back to Starting.
 */
#include "server/hub/hub_room.h"

#include <QRandomGenerator>

#include "persistence/wire/wire_codec.h"
#include "platform/log.h"
#include "protocol/hub_methods.h"
#include "server/hub/game_archive.h"

namespace Server {

using namespace ServiceDefinition;

// The id is 64 random bits in base 36, at most 13 characters. The blank members are built from it,
// so the seats are filled in the body, once it is set.
HubRoom::HubRoom(const House& house, const QString& key)
    : id(QString::number(QRandomGenerator::system()->generate64(), 36)), key(key), house(house) {
    EmptySeats();
}

void HubRoom::EmptySeats() {
    // Assigning a whole Seat also clears its stream, peer, `ready` and `wantsRematch`.
    for (Seat& seat : seats) seat = {RoomMember::Create(id)};
}

int HubRoom::SeatOf(const QString& user) const {
    const auto sits = [&](const Seat& seat) {
        return !seat.member.IsDefault() && seat.member.GenerateId == user;
    };
    return sits(seats[0]) ? 0 : sits(seats[1]) ? 1 : -1;
}

// Expects a real stream: null would match the first seat whose player is away.
int HubRoom::SeatOf(const HubStream* stream) const {
    return seats[0].stream == stream ? 0 : seats[1].stream == stream ? 1 : -1;
}

// Each seat carries the hub's seconds for a move, so that a device whose ready reply was lost keeps the
// hub's clock all the same.
MemberList HubRoom::Members() const {
    MemberList members;
    for (const Seat& seat : seats) {
        if (seat.member.IsDefault()) continue;
        RoomMember& member = members.emplace_back(seat.member);
        if (member.gameStatus) member.gameStatus->onePlayLifeTime = house.moveSeconds;
    }
    return members;
}

// The members travel with every command, so a seat's status must be up to date before the frame is
// built.
QByteArray HubRoom::ActFrame(const QStringList& commands) const {
    return Wire::Pack(std::tuple(IRoomHubReceiver::kOnAct, ActResponse{Members(), commands}));
}

void HubRoom::Broadcast(const QByteArray& frame) const {
    for (const Seat& seat : seats) {
        if (seat.stream) seat.stream->Write(frame);
    }
}

void HubRoom::Sit(int seat, const OnlineDto& player, int platform, HubStream* stream,
                  const QString& connection, const QHostAddress& peer, const QString& host) {
    RoomMember member = RoomMember::Create(RoomMember::Create(player), seat + 1);
    member.RoomId = id;
    member.Platform = platform;
    member.SetConnectionId(connection);
    member.SetHstId(host);
    seats.at(seat) = {member, stream, peer};
    Status(seat).SetIsConnect(true);
    // The first player to sit leaves the phase as it is, since the other seat is still blank.
    if (!seats[1 - seat].member.IsDefault()) phase = Phase::Starting;
}

// A lost player is never NoResponse on the wire: a comeback would wait for ever on such a first member. The
// hub drops a stream at the check that makes it so, and the seat becomes Disconnect at once.
void HubRoom::Rebind(int seat, int platform, HubStream* stream, const QString& connection,
                     const QHostAddress& peer) {
    GameStatus& status = Status(seat);
    seats.at(seat).stream = stream;
    seats.at(seat).peer = peer;
    seats.at(seat).member.Platform = platform;
    seats.at(seat).member.SetConnectionId(connection);
    status.ResetNoResponseValue();
    status.SetIsConnect(true);
    status.SetConnectType(ConnectType::Comeback);
    // `ready` stays true from the start of a game until EndGame clears it, so a player who returns
    // in mid-game ends up as Ready, not Connect.
    status.SetConnectType(seats.at(seat).ready ? ConnectType::Ready : ConnectType::Connect);
}

void HubRoom::Introduce() const {
    Broadcast(Wire::Pack(std::tuple(IRoomHubReceiver::kOnJoin, JoinResponse{Members()})));
}

// The flag counts only while Starting; in any other phase the call just takes a snapshot, from
// which a returning player can replay the moves. The second ready seat starts the game before the
// reply is built, so its reply already says Playing.
KyokuInit HubRoom::Ready(int seat, bool isReady) {
    if (Is(Phase::Starting)) {
        seats.at(seat).ready = isReady;
        Status(seat).SetConnectType(isReady ? ConnectType::Ready : ConnectType::Connect);
        if (seats[0].ready && seats[1].ready) StartGame();
    }
    // The time left can lie outside the budget on both sides, hence the clamp below. With 30
    // seconds a move, the start of a game holds 30 + kVersusSeconds and is reported as 30, and the
    // grace below zero is reported as 0.
    const float budget = house.moveSeconds;
    return {.ReproductionKyokuData = game.PackedMoves(),
            .State = Is(Phase::Playing) ? KyokuState::Playing
                     : Is(Phase::Ended) ? KyokuState::Shukyoku
                                        : KyokuState::Ready,
            .DefaultUserHaveTime = budget,
            .OnePlayTime = budget,
            .OnePlayUseHaveTime = Is(Phase::Playing) ? std::clamp<float>(secondsLeft, 0, budget) : budget,
            .Members = Members(),
            .Friend = key};
}

void HubRoom::StartGame() {
    // Before a rematch the players have uploaded their new ratings.
    for (const int seat : {0, 1}) {
        RoomMember& member = seats[seat].member;
        // Without a stored profile the member stays as it sat down. The renewed one takes over the
        // old status, which holds the seat's connection state.
        if (const auto profile = GameArchive::Profile(house.db, member.GenerateId)) {
            RoomMember renewed = RoomMember::Create(RoomMember::Create(*profile), seat + 1);
            renewed.RoomId = id;
            renewed.Platform = member.Platform;
            renewed.gameStatus = member.gameStatus;
            member = renewed;
        }
        GameStatus& status = Status(seat);
        status.InitLifeTime();
        status.controlTime = status.disconnectTime = 0;
    }
    // The phase has to change before PassTurn, which gives nobody the turn outside Playing.
    phase = Phase::Playing;
    gameSeconds = 0;
    secondsLeft = house.moveSeconds + Define::kVersusSeconds;
    PassTurn();
    Broadcast(ActFrame({}));
}

void HubRoom::PassTurn() {
    for (const int seat : {0, 1}) {
        GameStatus& status = Status(seat);
        // Seat 0 moves at even counts: after 3 moves seat 1 has the turn and both seats carry
        // index 3. Outside Playing both lose the turn and the time-out command.
        const bool toMove = Is(Phase::Playing) && game.SideToMove() == seat;
        status.SetTurn(toMove);
        status.SetPaifuIndex(game.MoveCount());
        status.ResetLimitCommand();
        if (toMove)
            status.SetLimitCommand(
                ReproductionAction{.playerIndex = seat, .commandType = CommandType::Resign, .isTimeOut = true}
                    .GetStringFormat());
    }
}

bool HubRoom::Act(int seat, const QString& command) {
    ReproductionAction action;
    // The index inside the command must be the sender's own seat, so nobody can move or resign for
    // the other.
    if (action.SetStringFormat(command) != ReproductionAction::Parsed || action.playerIndex != seat)
        return false;
    if (Is(Phase::Waiting)) return false;
    switch (action.commandType) {
        case CommandType::Te: return Move(action);
        case CommandType::Resign:
            if (!Is(Phase::Playing)) return false;
            Resign(seat);
            return true;
        case CommandType::Retry:
            if (!Is(Phase::Ended)) return false;
            WishRematch(action);
            return true;
        default: Relay(action); return true;
    }
}

bool HubRoom::Move(ReproductionAction action) {
    // It has crossed the end of the game on its way, which is no fault of its sender.
    if (Is(Phase::Ended)) return false;
    const std::optional<Te> made =
        Is(Phase::Playing) ? game.Play(action.playerIndex, action.turn, action.te) : std::nullopt;
    action.error = made ? 0 : 1;
    if (!made) {
        // A refusal goes to the sender alone, with error 1, and leaves clock and turn untouched.
        // The acting seat must have a stream here.
        seats[action.playerIndex].stream->Write(ActFrame({action.GetStringFormat()}));
        return false;
    }
    // Both players get the move in the referee's generated form rather than as it was sent.
    action.te = *made;
    secondsLeft = house.moveSeconds;
    // Before Relay, whose frame carries the new turn.
    PassTurn();
    Relay(action);
    // This tests whether a result exists, not its value: a draw holds kNoLoser, -1, and ends the
    // game too.
    if (game.Loser()) EndGame();
    return true;
}

void HubRoom::Resign(int seat, QStringList announced) {
    game.Resign(seat);
    // Sent before EndGame, which may close the room and drop the streams.
    Broadcast(ActFrame(announced.isEmpty()
                           ? QStringList{ReproductionAction(seat, CommandType::Resign).GetStringFormat()}
                           : announced));
    EndGame();
}

void HubRoom::WishRematch(const ReproductionAction& action) {
    // The latest answer counts, so a wish can be withdrawn until the other player shares it.
    seats[action.playerIndex].wantsRematch = action.isRetry;
    Relay(action);
    if (!seats[0].wantsRematch || !seats[1].wantsRematch) return;
    // A new referee has no moves, so seat 0 begins again. EndGame has cleared `ready`, so both
    // must report once more.
    game = Referee();
    phase = Phase::Starting;
}

void HubRoom::EndGame() {
    phase = Phase::Ended;
    PassTurn();
    for (const int seat : {0, 1}) {
        seats[seat].ready = seats[seat].wantsRematch = false;
        if (Status(seat).IsConnect()) Status(seat).SetConnectType(ConnectType::Connect);
    }
    // The counter keeps the games of one room apart: the first ends in 1, its rematch in 2.
    const QString playId = id + Define::SplitId + QString::number(++gamesEnded);
    Log::Guarded("the storing of a game", [&] {
        GameArchive::Store(house.db, playId, {seats[0].member.Profile(), seats[1].member.Profile()}, game,
                           static_cast<int>(gameSeconds), house.now(),
                           {Status(0).IsDisConnect(), Status(1).IsDisConnect()});
    });
    LogSeats();
    // Last, because Close blanks the members that the storing and the log read.
    if (Status(0).IsDisConnect() || Status(1).IsDisConnect()) Close();
}

// How each seat's connection went, for whoever keeps the hub.
void HubRoom::LogSeats() {
    for (const int seat : {0, 1}) {
        GameStatus& status = Status(seat);
        const QString connection = status.GetLog();
        if (connection.isEmpty() && status.IsDisconnectRateClear()) continue;
        const QHostAddress& peer = seats[seat].peer;
        // The last three texts go in through one arg call, so a percent sign in the connection log
        // is not taken for a placeholder.
        house.log(Log::Level::Info, peer,
                  QString("Server: room %1, seat %2 from %3: %4%5")
                      .arg(id)
                      .arg(seat)
                      .arg(peer.toString(), connection,
                           status.IsDisconnectRateClear() ? "" : ", away for a third of the game"));
    }
}

void HubRoom::Lose(int seat) {
    seats.at(seat).stream = nullptr;
    Status(seat).SetIsConnect(false);
    Status(seat).SetConnectType(ConnectType::Disconnect);
    // In a running game the clock goes on, and the player has until it runs out to come back
    // through Rebind.
    if (!Is(Phase::Playing)) Close();
}

void HubRoom::Leave(int seat) {
    // Outside a game this already closes the room. In a game it marks the seat as disconnected, so
    // that EndGame, reached through Resign, closes it.
    Lose(seat);
    if (Is(Phase::Playing)) Resign(seat);
}

// The result takes the offer of a rematch off the screen, so it is not sent while one could still follow.
void HubRoom::Close() {
    if (gamesEnded > 0) {
        const ResultResponse result{.Result = QString("%1 games").arg(gamesEnded), .Shukyoku = true};
        Broadcast(Wire::Pack(std::tuple(IRoomHubReceiver::kOnResult, result)));
    }
    // After the broadcast, since this drops the streams.
    EmptySeats();
    phase = Phase::Closed;
}

void HubRoom::Advance(double seconds) {
    if (!Is(Phase::Playing)) return;
    gameSeconds += seconds;
    secondsLeft -= seconds;
    for (const int seat : {0, 1}) {
        GameStatus& status = Status(seat);
        status.controlTime += static_cast<float>(seconds);
        if (status.IsDisConnect()) status.disconnectTime += static_cast<float>(seconds);
        if (status.isMyTurn) status.usedLifeTime += static_cast<float>(seconds);
    }
    const int toMove = game.SideToMove();
    // The clock may run below zero by kLatencySeconds, which leaves room for a move still on its
    // way. What is sent is the very command that PassTurn announced. The phase is then no longer
    // Playing, so the time-out fires once.
    if (secondsLeft <= -Define::kLatencySeconds) Resign(toMove, Status(toMove).timeLimitCommand);
}

}  // namespace Server
