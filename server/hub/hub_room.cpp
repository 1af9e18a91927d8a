#include "server/hub/hub_room.h"

#include <QRandomGenerator>

#include "online/hub/hub_methods.h"
#include "persistence/wire/wire_codec.h"
#include "platform/log.h"
#include "server/hub/game_archive.h"

namespace Server {

using namespace ServiceDefinition;

HubRoom::HubRoom(const House& house, const QString& key)
    : id(QString::number(QRandomGenerator::system()->generate64(), 36)), key(key), house(house) {}

int HubRoom::SeatOf(const QString& user) const {
    const auto sits = [&](const Seat& seat) { return seat.player && seat.player->generate_id == user; };
    return sits(seats[0]) ? 0 : sits(seats[1]) ? 1 : -1;
}

int HubRoom::SeatOf(const HubStream* stream) const {
    return seats[0].stream == stream ? 0 : seats[1].stream == stream ? 1 : -1;
}

RoomMember HubRoom::Member(int seat) const {
    const Seat& taken = seats.at(seat);
    RoomMember member = RoomMember::Create(taken.player.value());
    member.RoomId = id;
    member.PlayerId = seat + 1;
    // A lost player is never NoResponse: a comeback would wait for ever on such a first member.
    member.gameStatus = GameStatus{.isMyTurn = Is(Phase::Playing) && game.SideToMove() == seat,
                                   .connectType = !taken.stream ? ConnectType::Disconnect
                                                  : taken.ready ? ConnectType::Ready
                                                                : ConnectType::Connect};
    return member;
}

MemberList HubRoom::Members() const {
    MemberList members;
    for (const int seat : {0, 1}) {
        if (seats[seat].player) members.append(Member(seat));
    }
    return members;
}

QByteArray HubRoom::ActFrame(const QStringList& commands) const {
    return Wire::Pack(std::tuple(IRoomHubReceiver::kOnAct, ActResponse{Members(), commands}));
}

void HubRoom::Broadcast(const QByteArray& frame) const {
    for (const Seat& seat : seats) {
        if (seat.stream) seat.stream->Write(frame);
    }
}

void HubRoom::Sit(int seat, const OnlineDto& player, HubStream* stream) {
    seats.at(seat) = {player, stream};
    if (seats[1 - seat].player) phase = Phase::Starting;
}

void HubRoom::Introduce() const {
    Broadcast(Wire::Pack(std::tuple(IRoomHubReceiver::kOnJoin, JoinResponse{Members()})));
}

KyokuInit HubRoom::Ready(int seat, bool isReady) {
    if (Is(Phase::Starting)) {
        seats.at(seat).ready = isReady;
        if (seats[0].ready && seats[1].ready) StartGame();
    }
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
    for (Seat& seat : seats)
        seat.player = GameArchive::Profile(house.db, seat.player->generate_id).value_or(*seat.player);
    phase = Phase::Playing;
    gameSeconds = 0;
    secondsLeft = house.moveSeconds + Define::kVersusSeconds;
    Broadcast(ActFrame({}));
}

bool HubRoom::Act(int seat, const QString& command) {
    ReproductionAction action;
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
        seats[action.playerIndex].stream->Write(ActFrame({action.GetStringFormat()}));
        return false;
    }
    action.te = *made;
    secondsLeft = house.moveSeconds;
    Relay(action);
    if (game.Loser()) EndGame();
    return true;
}

void HubRoom::Resign(int seat) {
    game.Resign(seat);
    Relay({seat, CommandType::Resign});
    EndGame();
}

void HubRoom::WishRematch(const ReproductionAction& action) {
    seats[action.playerIndex].wantsRematch = action.isRetry;
    Relay(action);
    if (!seats[0].wantsRematch || !seats[1].wantsRematch) return;
    game = Referee();
    phase = Phase::Starting;
}

void HubRoom::EndGame() {
    phase = Phase::Ended;
    for (Seat& seat : seats) seat.ready = seat.wantsRematch = false;
    const QString playId = id + Define::SplitId + QString::number(++gamesEnded);
    Log::Guarded("the storing of a game", [&] {
        GameArchive::Store(house.db, playId, {*seats[0].player, *seats[1].player}, game,
                           static_cast<int>(gameSeconds), house.now());
    });
    if (!seats[0].stream || !seats[1].stream) Close();
}

void HubRoom::Lose(int seat) {
    seats.at(seat).stream = nullptr;
    if (!Is(Phase::Playing)) Close();
}

void HubRoom::Leave(int seat) {
    Lose(seat);
    if (Is(Phase::Playing)) Resign(seat);
}

// The result takes the offer of a rematch off the screen, so it is not sent while one could still follow.
void HubRoom::Close() {
    if (gamesEnded > 0) {
        const ResultResponse result{.Result = QString("%1 games").arg(gamesEnded), .Shukyoku = true};
        Broadcast(Wire::Pack(std::tuple(IRoomHubReceiver::kOnResult, result)));
    }
    seats = {};
    phase = Phase::Closed;
}

void HubRoom::Advance(double seconds) {
    if (!Is(Phase::Playing)) return;
    gameSeconds += seconds;
    secondsLeft -= seconds;
    if (secondsLeft <= -Define::kLatencySeconds) Resign(game.SideToMove());
}

}  // namespace Server
