#pragma once

#include <QUuid>
#include <list>

#include "persistence/wire/message_pack.h"
#include "protocol/hub_methods.h"
#include "server/hub/hub_door.h"
#include "server/hub/hub_room.h"

namespace Server {

// The realtime hub: it pairs the players who join, and passes each stream's calls to the seat that it holds.
// Its time stands still between calls of Advance. Its door bounds the connections; of the streams, at most
// kStreamsForAConnection for each connection that the door lets in from one address (by AddressKey) come
// from there, and `limits.mostConnections` in all. At that bound the address that holds the most streams
// without a seated player gives up its oldest such to a newcomer from an address that holds fewer; a seated
// player's stream never gives way. Any other newcomer is refused: each call on its stream is answered with
// Refusals::kHubFull until the stream is let go a few seconds later. Every line that a peer causes goes to
// `house.log`, naming its address.
class Hub {
public:
    // A device keeps one stream, and a second for a moment when it comes back.
    static constexpr int kStreamsForAConnection = 2;

    // `hostSeat` chooses the side of a player who opens a room.
    Hub(const HubRoom::House& house, const QHostAddress& address, int port, std::function<int()> hostSeat,
        HubDoor::Limits limits = {});

    int Port() const { return door.Port(); }
    bool IsPlaying(const QString& user) const;
    // The user id of the user's opponent in the room where the user sits, or "" without one.
    QString OpponentOf(const QString& user) const;
    // Whether the user's seat has lost its stream.
    bool IsAway(const QString& user) const;
    void Advance(double seconds);
    // The hub's timer, with the time since its last tick by the machine's clock. A longer gap than
    // kLongestTick is time in which the hub did not run (its process was stopped, or the machine slept):
    // the clock that was running is charged kLongestTick of it, and given the rest back.
    void Tick(double sinceLastTick);
    static constexpr double kLongestTick = 1;
    // Ends the user's streams, as a failing network would.
    void Cut(const QString& user);

private:
    struct Session {
        std::shared_ptr<HubStream> stream;
        int socket = -1;
        QHostAddress peer;
        // Whom it has joined or come back as.
        QString user;
        int missedChecks = 0;
        std::optional<PendingWork> unansweredCheck;
        const QString connectionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    };
    struct Place {
        HubRoom* room = nullptr;
        int seat = -1;
    };

    void Accept(std::shared_ptr<HubStream> stream);
    // Whether a stream from `peer` may come in, once another may have given way for it.
    bool MakeRoomFor(const QHostAddress& peer);
    // Answers each call with the refusal, until the next check but one lets go of it.
    void Refuse(std::shared_ptr<HubStream> stream, const QHostAddress& peer);
    // The streams through which players sit, and the sockets of their connections.
    QSet<const HubStream*> SeatedStreams() const;
    QSet<int> SeatedSockets() const;
    void Note(const Session& session, const QString& line) const;
    void Drop(const std::function<bool(const Session&)>& chosen);
    void CheckAlive();
    void Receive(Session& session, const QByteArray& bytes);
    template <typename Method>
    bool Serve(Session& session, const Wire::Value& frame);

    // The first room in which `seatOf` finds a seat.
    Place Find(const std::function<int(const HubRoom&)>& seatOf) const;
    Place PlaceOf(const Session& session) const;
    // Whether another stream than the session's holds the place and still answers the checks.
    bool HeldByAnother(const Place& place, const Session& session) const;
    // The session's own place, if the call names that room and the device that sits there.
    Place Claim(const Session& session, const QString& roomId, const QString& user, int platform) const;

    ServiceDefinition::JoinResult Answer(Session& session, const ServiceDefinition::IRoomHub::Join& call);
    ServiceDefinition::ComebackResult Answer(Session& session,
                                             const ServiceDefinition::IRoomHub::Comeback& call);
    bool Answer(Session& session, const ServiceDefinition::IRoomHub::Leave& call);
    std::optional<ServiceDefinition::KyokuInit> Answer(Session& session,
                                                       const ServiceDefinition::IRoomHub::Ready& call);
    bool Answer(Session& session, const ServiceDefinition::IRoomHub::CheckAlive& call);
    bool Answer(Session& session, const ServiceDefinition::IRoomHub::Act& call);

    // Where the hub listens, as each seat notes it.
    QString HostId() const { return QString("%1:%2").arg(address).arg(Port()); }

    const HubRoom::House house;
    const std::function<int()> hostSeat;
    const QString address;
    HubListener listener;
    HubDoor door;
    std::list<Session> sessions;
    // The refused streams since the last check, and those of the check before.
    std::vector<std::shared_ptr<HubStream>> refused, refusedBefore;
    // Oldest first.
    std::vector<std::unique_ptr<HubRoom>> rooms;
    double sinceLastCheck = 0;
};

}  // namespace Server
