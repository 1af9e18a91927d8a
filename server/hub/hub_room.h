#pragma once

#include <QHostAddress>

#include "platform/log.h"
#include "protocol/hub_messages.h"
#include "protocol/hub_stream.h"
#include "protocol/reproduction_action.h"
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
        // Where the lines go that a peer of the hub causes, each naming the peer's address.
        std::function<void(Log::Level, const QHostAddress& peer, const QString& line)> log =
            [](Log::Level level, const QHostAddress&, const QString& line) {
                if (level == Log::Level::Info) return Log::Info(line);
                level == Log::Level::Warning ? Log::Warning(line) : Log::Error(line);
            };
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
    int FreeSeat() const { return seats[0].member.IsDefault() ? 0 : 1; }
    const ServiceDefinition::RoomMember& Member(int seat) const { return seats.at(seat).member; }

    // The player's device is named by `platform`, the stream by `connection` and its address by `peer`, and
    // the hub by `host`.
    void Sit(int seat, const OnlineDto& player, int platform, HubStream* stream, const QString& connection,
             const QHostAddress& peer, const QString& host);
    // Tells the room who is in it; a newcomer has been told its seat before.
    void Introduce() const;
    void Rebind(int seat, int platform, HubStream* stream, const QString& connection,
                const QHostAddress& peer);
    // An alive check of the seat's stream has gone unanswered, or has been answered.
    void MissCheck(int seat) { Status(seat).AddNoResponseValue(1); }
    void AnswerCheck(int seat) { Status(seat).ResetNoResponseValue(); }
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
        // A blank member of the room while nobody sits here; its status is the hub's bookkeeping of the seat.
        ServiceDefinition::RoomMember member;
        HubStream* stream = nullptr;
        // Where its player last came from.
        QHostAddress peer;
        bool ready = false;
        bool wantsRematch = false;
    };

    ServiceDefinition::GameStatus& Status(int seat) { return *seats.at(seat).member.gameStatus; }
    void EmptySeats();
    // After every move: whose turn it is, and what is announced should that player's time run out: the
    // player's resignation, marked as a time-out so that both screens name the end that the hub booked.
    void PassTurn();
    void LogSeats();
    ServiceDefinition::MemberList Members() const;
    QByteArray ActFrame(const QStringList& commands) const;
    void Broadcast(const QByteArray& frame) const;
    void Relay(const ReproductionAction& action) const { Broadcast(ActFrame({action.GetStringFormat()})); }

    void StartGame();
    bool Move(ReproductionAction action);
    // `announced` defaults to the seat's resignation.
    void Resign(int seat, QStringList announced = {});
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
