#pragma once

#include "online/hub/hub_messages.h"
#include "online/hub/hub_stream.h"
#include "online/hub/reproduction_action.h"
#include "server/core/database.h"
#include "server/hub/referee.h"

namespace Server {

// Two seats, and the games that are played between them one after another.
class HubRoom {
public:
    enum class Phase { Waiting, Starting, Playing, Ended, Closed };

    // What all rooms share.
    struct House {
        Database& db;
        std::function<DateTime()> now;
        float moveSeconds;
    };

    HubRoom(const House& house, const QString& key);

    const QString id;
    const QString key;

    bool Is(Phase wanted) const { return phase == wanted; }
    // -1 when the user, or the stream, has no seat here.
    int SeatOf(const QString& user) const;
    int SeatOf(const HubStream* stream) const;
    // None while the seat's player is away.
    const HubStream* StreamOf(int seat) const { return seats.at(seat).stream; }
    int FreeSeat() const { return seats[0].player ? 1 : 0; }
    ServiceDefinition::RoomMember Member(int seat) const;

    void Sit(int seat, const OnlineDto& player, HubStream* stream);
    // Tells the room who is in it; a newcomer has been told its seat before.
    void Introduce() const;
    void Rebind(int seat, HubStream* stream) { seats.at(seat).stream = stream; }
    ServiceDefinition::KyokuInit Ready(int seat, bool isReady);
    // Whether the command was passed on.
    bool Act(int seat, const QString& command);
    // The seat's stream is gone. A running game keeps the seat; any other room closes.
    void Lose(int seat);
    // Gives the seat up for good, and with it a running game.
    void Leave(int seat);
    void Advance(double seconds);

private:
    struct Seat {
        std::optional<OnlineDto> player;
        HubStream* stream = nullptr;
        bool ready = false;
        bool wantsRematch = false;
    };

    ServiceDefinition::MemberList Members() const;
    QByteArray ActFrame(const QStringList& commands) const;
    void Broadcast(const QByteArray& frame) const;
    void Relay(const ReproductionAction& action) const { Broadcast(ActFrame({action.GetStringFormat()})); }

    void StartGame();
    bool Move(ReproductionAction action);
    void Resign(int seat);
    void WishRematch(const ReproductionAction& action);
    void EndGame();
    void Close();

    const House house;
    std::array<Seat, 2> seats;
    Phase phase = Phase::Waiting;
    Referee game;
    int gamesEnded = 0;
    double gameSeconds = 0;
    // For the move in hand.
    double secondsLeft = 0;
};

}  // namespace Server
