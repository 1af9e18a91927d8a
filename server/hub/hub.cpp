/*
 * Accepts streams as sessions, decodes their frames into calls, and lets each call act on the seat
 * that the stream holds in a room. A session does not store its seat: the rooms are searched for
 * its stream each time, so a seat moves to another stream by changing the room alone. Frames come
 * in through Receive, which picks the method in Serve and the work in an overload of Answer; a
 * thrown runtime_error becomes an error reply. Time comes in through Tick or Advance, which run
 * the rooms, clear away closed ones and send the checks that find dead streams.
 */
#include "server/hub/hub.h"

#include "persistence/wire/refusals.h"
#include "persistence/wire/wire_codec.h"
#include "platform/log.h"
#include "server/core/address_key.h"
#include "server/core/call.h"
#include "server/hub/game_archive.h"

namespace Server {

using namespace ServiceDefinition;
using Phase = HubRoom::Phase;

namespace {

// The checks go out from Advance, so the real gap is rounded up to whole ticks: with ticks of 1 s
// a check goes out every 3 s.
constexpr double kCheckAliveSeconds = 2.5;
// A seat whose stream has let this many checks go unanswered may be taken by a comeback. One check is always
// out for a moment.
constexpr int kMissedBeforeComeback = 2;
// gRPC's status for a call that cannot be served.
constexpr int kFailedPrecondition = 9;
// A call with a reply is an array of message id, method id and arguments; one without leaves out
// the message id.
constexpr int kCallWithReply = 3;
constexpr int kCallWithoutReply = 2;
// The refused streams that wait for their first call at once; past it the oldest is let go unanswered.
constexpr std::size_t kMostRefusedAtOnce = 256;

// The answer to a call that the hub does not serve, and why.
QByteArray ErrorReply(int messageId, const QString& reason) {
    return Wire::Pack(std::tuple(messageId, kFailedPrecondition, reason, reason));
}

}  // namespace

// The door is handed callbacks into the listener and into this hub. The listener must be built
// before it; the sessions and rooms that SeatedSockets reads are built after it, which is in time
// because the door asks for them when a connection comes in, not while it is being built.
Hub::Hub(const HubRoom::House& house, const QHostAddress& address, int port, std::function<int()> hostSeat,
         HubDoor::Limits limits)
    : house(house),
      hostSeat(std::move(hostSeat)),
      address(address.toString()),
      listener(std::bind_front(&Hub::Accept, this)),
      door(address, port, limits, std::bind_front(&HubListener::Adopt, &listener),
           std::bind_front(&Hub::SeatedSockets, this), house.log) {}

namespace {

// The socket of a stream on a connection that the door let in.
int SocketOf(const HubStream& stream) {
    // "fd:12" gives 12. Any other form gives -1, for which the door knows no peer, so Accept
    // refuses the stream.
    const QString peer = stream.Peer();
    return peer.startsWith("fd:") ? peer.mid(3).toInt() : -1;
}

}  // namespace

QSet<const HubStream*> Hub::SeatedStreams() const {
    QSet<const HubStream*> streams;
    for (const auto& room : rooms) {
        for (const int seat : {0, 1})
            if (const HubStream* stream = room->StreamOf(seat)) streams.insert(stream);
    }
    return streams;
}

// Several streams can share a connection; its socket counts as seated as soon as one of them holds
// a seat.
QSet<int> Hub::SeatedSockets() const {
    const QSet<const HubStream*> seated = SeatedStreams();
    QSet<int> sockets;
    for (const Session& session : sessions)
        if (seated.contains(session.stream.get())) sockets.insert(session.socket);
    return sockets;
}

void Hub::Note(const Session& session, const QString& line) const {
    house.log(Log::Level::Info, session.peer, line);
}

void Hub::Accept(std::shared_ptr<HubStream> stream) {
    const int socket = SocketOf(*stream);
    const QHostAddress peer = door.PeerOf(socket);
    // The peer is null when the door has no live connection on that socket.
    if (peer.isNull() || !MakeRoomFor(peer)) return Refuse(std::move(stream), peer);
    // The callbacks keep this pointer. It stays valid while other sessions come and go because a
    // std::list does not move its elements; a vector would break it.
    Session* const session = &sessions.emplace_back(Session{stream, socket, peer});
    stream->onFrame = [=, this](const QByteArray& bytes) { Receive(*session, bytes); };
    stream->onEnd = [=, this] { Drop([&](const Session& other) { return &other == session; }); };
}

bool Hub::MakeRoomFor(const QHostAddress& peer) {
    const QHostAddress key = AddressKey(peer);
    const auto fromThere = std::ranges::count_if(
        sessions, [&](const Session& session) { return AddressKey(session.peer) == key; });
    // With the default limits this is 2 * 16 = 32 streams. It is tested before the total, so an
    // address at its own bound cannot push out anyone else's stream.
    if (fromThere >= kStreamsForAConnection * door.limits.mostFromOneAddress) return false;
    if (std::ssize(sessions) < door.limits.mostConnections) return true;
    // Sessions are appended as they arrive, so the candidates are listed oldest first.
    const QSet<const HubStream*> seated = SeatedStreams();
    QList<std::pair<QHostAddress, const Session*>> unseated;
    for (const Session& session : sessions)
        if (!seated.contains(session.stream.get())) unseated.append({AddressKey(session.peer), &session});
    const std::optional<const Session*> oldest = GivingWay(key, unseated);
    if (!oldest) return false;
    // Logged before the drop, which destroys the session that the line reads its address from.
    house.log(Log::Level::Warning, peer,
              QString("Server: the hub ended a stream from %1 to make room for %2: too many streams")
                  .arg((*oldest)->peer.toString(), peer.toString()));
    Drop([&](const Session& session) { return &session == *oldest; });
    return true;
}

void Hub::Refuse(std::shared_ptr<HubStream> stream, const QHostAddress& peer) {
    house.log(Log::Level::Warning, peer,
              QString("Server: the hub refused a stream from %1: too many streams").arg(peer.toString()));
    // The vector is in order of arrival, so its front is the oldest.
    if (refused.size() >= kMostRefusedAtOnce) refused.erase(refused.begin());
    stream->onEnd = [] {};
    // Captures the bare pointer: a shared one would make the stream own itself through its
    // callback and keep it from being freed.
    stream->onFrame = [stream = stream.get()](const QByteArray& bytes) {
        try {
            const Wire::Value frame = Wire::Value::Parse(bytes);
            // A call without a message id has nothing to address an answer to.
            if (frame.Size() != kCallWithReply) return;
            stream->Write(ErrorReply(Wire::Read<int>(frame.At(0)), Refusals::kHubFull));
        } catch (const std::runtime_error&) {
            // Nothing that can be answered.
        }
    };
    refused.push_back(std::move(stream));
}

// Every way in which a session ends goes through here: the stream's own end, giving way, Cut and
// missed checks. The room is told while the session still exists, since PlaceOf needs its stream
// to find the seat.
void Hub::Drop(const std::function<bool(const Session&)>& chosen) {
    sessions.remove_if([&](const Session& session) {
        if (!chosen(session)) return false;
        if (const auto [room, seat] = PlaceOf(session); room) room->Lose(seat);
        return true;
    });
}

void Hub::Cut(const QString& user) {
    Drop([&](const Session& session) { return session.user == user; });
}

// Rooms that closed during this step are removed before the checks, so no later search finds them.
// However long the step is, it sends one check at most.
void Hub::Advance(double seconds) {
    for (const auto& room : rooms) room->Advance(seconds);
    std::erase_if(rooms, [](const auto& room) { return room->Is(Phase::Closed); });
    if ((sinceLastCheck += seconds) >= kCheckAliveSeconds) CheckAlive();
}

// A gap of 7.3 s is logged and advances the hub by 1 s. That holds for the check timer too, so a
// pause of the process does not by itself use up several checks of a stream.
void Hub::Tick(double sinceLastTick) {
    if (sinceLastTick > kLongestTick)
        Log::Warning(
            QString("Server: the hub stood still for %1 s; the clock that runs is charged %2 s of it")
                .arg(sinceLastTick, 0, 'f', 1)
                .arg(kLongestTick, 0, 'f', 1));
    Advance(std::min(sinceLastTick, kLongestTick));
}

// A stream that leaves GameStatus::NoResponseMax checks unanswered is dropped. Its seat counts them too, and
// reaches NoResponse with the check that drops the stream.
void Hub::CheckAlive() {
    sinceLastCheck = 0;
    // A stream refused just now moves to refusedBefore here and is released at the following
    // check, so it lives between one and two check intervals.
    refusedBefore = std::exchange(refused, {});
    // The order of the three passes matters. The seats count the check that went unanswered, then
    // streams over the bound are dropped, and then the next check goes out, so a new check is not
    // counted as missed by the seat at once.
    for (const Session& session : sessions) {
        if (const auto [room, seat] = PlaceOf(session); room && session.unansweredCheck)
            room->MissCheck(seat);
    }
    Drop([](const Session& session) { return session.missedChecks >= GameStatus::NoResponseMax; });
    const QByteArray check = Wire::Pack(std::tuple(IRoomHubReceiver::kOnCheckAlive, QString()));
    for (Session& session : sessions) {
        // Counted when sent, not when overdue: a healthy stream stands at 1 until its answer sets
        // it back to 0.
        ++session.missedChecks;
        session.unansweredCheck.emplace();
        session.stream->Write(check);
    }
}

void Hub::Receive(Session& session, const QByteArray& bytes) {
    std::optional<int> messageId;
    try {
        const Wire::Value frame = Wire::Value::Parse(bytes);
        // Read before anything else is examined, so that a later failure can still be answered
        // under this id.
        if (frame.Size() == kCallWithReply) messageId = Wire::Read<int>(frame.At(0));
        if (!messageId && frame.Size() != kCallWithoutReply) throw Refusal("not a call");
        using namespace IRoomHub;
        // The first Serve whose method id matches handles the frame and ends the chain; the rest
        // are not tried.
        if (!(Serve<Act>(session, frame) || Serve<IRoomHub::CheckAlive>(session, frame) ||
              Serve<Ready>(session, frame) || Serve<Join>(session, frame) ||
              Serve<Comeback>(session, frame) || Serve<Leave>(session, frame)))
            throw Refusal("unknown method");
    } catch (const std::runtime_error& error) {
        // Covers malformed frames as well as refusals thrown by an Answer. The stream stays open,
        // and a call without a message id is only logged.
        const QString reason = error.what();
        Note(session,
             QString("Server: the hub refused a frame from %1: %2").arg(session.peer.toString(), reason));
        if (messageId) session.stream->Write(ErrorReply(*messageId, reason));
    }
}

// False when the frame calls another method.
template <typename Method>
bool Hub::Serve(Session& session, const Wire::Value& frame) {
    // Counted from the end, both forms read alike: the method id is at 1 of 3 or 0 of 2, and the
    // arguments come last.
    const qsizetype size = frame.Size();
    if (frame.At(size - 2).Integer() != Method::kId) return false;
    // The type of the arguments selects the overload of Answer. If it throws, no reply is written
    // here and Receive sends the error instead.
    const typename Method::Reply reply = Answer(session, Wire::Read<Method>(frame.At(size - 1)));
    if (size == kCallWithReply)
        session.stream->Write(Wire::Pack(std::tuple(Wire::Read<int>(frame.At(0)), Method::kId, reply)));
    // Runs after the reply is written, so the player who joins has the result of the Join ahead of
    // whatever the introduction sends.
    if constexpr (std::is_same_v<Method, IRoomHub::Join>) PlaceOf(session).room->Introduce();
    return true;
}

// A negative number from `seatOf` means no seat in that room. Rooms are searched oldest first, and
// an empty Place is returned when none fits.
Hub::Place Hub::Find(const std::function<int(const HubRoom&)>& seatOf) const {
    for (const auto& room : rooms) {
        if (const int seat = seatOf(*room); seat >= 0) return {room.get(), seat};
    }
    return {};
}

Hub::Place Hub::PlaceOf(const Session& session) const {
    return Find([&](const HubRoom& room) { return room.SeatOf(session.stream.get()); });
}

// A call that names another room, user or platform than the seat's gets an empty Place. Leave,
// Ready and Act then answer false or nothing rather than throwing.
Hub::Place Hub::Claim(const Session& session, const QString& roomId, const QString& user,
                      int platform) const {
    const Place place = PlaceOf(session);
    const bool named =
        place.room && place.room->id == roomId &&
        place.room->Member(place.seat).MemberId() == RoomMember::ConvertMemberId(user, platform);
    return named ? place : Place();
}

bool Hub::HeldByAnother(const Place& place, const Session& session) const {
    const HubStream* holder = place.room->StreamOf(place.seat);
    // A seat without a stream, or one that this session holds itself, is free to take.
    if (!holder || holder == session.stream.get()) return false;
    return std::ranges::any_of(sessions, [&](const Session& other) {
        // The count is 1 while the first check is out, which still holds the seat. It reaches 2
        // when the next check goes out with the first unanswered, and from then on the seat can be
        // taken.
        return other.stream.get() == holder && other.missedChecks < kMissedBeforeComeback;
    });
}

bool Hub::IsPlaying(const QString& user) const {
    const HubRoom* room = Find([&](const HubRoom& room) { return room.SeatOf(user); }).room;
    return room && room->Is(Phase::Playing);
}

QString Hub::OpponentOf(const QString& user) const {
    const auto [room, seat] = Find([&](const HubRoom& room) { return room.SeatOf(user); });
    if (!room) return {};
    const RoomMember& opponent = room->Member(1 - seat);
    return opponent.IsDefault() ? QString() : opponent.GenerateId;
}

bool Hub::IsAway(const QString& user) const {
    const auto [room, seat] = Find([&](const HubRoom& room) { return room.SeatOf(user); });
    if (!room) return false;
    const auto& status = room->Member(seat).gameStatus;
    return status && status->IsDisConnect();
}

// Everything that can refuse the call comes before the first change, so a refused Join leaves the
// player's old seat and the session as they were.
JoinResult Hub::Answer(Session& session, const IRoomHub::Join& call) {
    if (PlaceOf(session).room) throw Refusal("the stream has a seat already");
    const std::optional<OnlineDto> player = GameArchive::Profile(house.db, call.generateId);
    if (!player) throw Refusal("unknown player");

    // A player has one seat at most, and so never meets themselves.
    const Place before = Find([&](const HubRoom& room) { return room.SeatOf(call.generateId); });
    if (before.room && before.room->Is(Phase::Playing) && HeldByAnother(before, session))
        throw Refusal("the player's game goes on on another stream");
    // Reached when the old room is not playing, or its stream is gone or quiet. The old seat is
    // given up before the search, so the player is not paired with their own waiting room.
    if (before.room) before.room->Leave(before.seat);
    session.user = call.generateId;

    // Players who give no key share one key and so meet each other; the rest meet whoever gave the
    // same key.
    const QString key = call.friendKey.isEmpty() ? Define::kRandomKey : call.friendKey;
    Place place = Find([&](const HubRoom& room) {
        return room.Is(Phase::Waiting) && room.key == key ? room.FreeSeat() : -1;
    });
    // No room waits under this key, so a new one is opened at the end of the list. Rooms that have
    // waited longer are thus filled first.
    if (!place.room) place = {rooms.emplace_back(std::make_unique<HubRoom>(house, key)).get(), hostSeat()};
    place.room->Sit(place.seat, *player, call.platform, session.stream.get(), session.connectionId,
                    session.peer, HostId());
    return {.RoomMember = place.room->Member(place.seat)};
}

ComebackResult Hub::Answer(Session& session, const IRoomHub::Comeback& call) {
    // A stream may repeat the comeback of its own user, but may not take a second user's seat.
    if (PlaceOf(session).room && session.user != call.generateId)
        throw Refusal("the stream has a seat already");
    // Having no game to return to is an ordinary answer, an empty result, and not a refusal.
    if (!IsPlaying(call.generateId)) return {};
    const Place place = Find([&](const HubRoom& room) { return room.SeatOf(call.generateId); });
    // Only a stream that has gone, or gone quiet, is replaced; the player's own retries outlast that.
    if (HeldByAnother(place, session)) throw Refusal("the seat's stream still answers");
    const auto [room, seat] = place;
    session.user = call.generateId;
    // From here on the seat is found by this stream, so the old session no longer leads to it when
    // it is dropped.
    room->Rebind(seat, call.platform, session.stream.get(), session.connectionId, session.peer);
    return {.RoomMember = room->Member(seat)};
}

bool Hub::Answer(Session& session, const IRoomHub::Leave& call) {
    const auto [room, seat] = Claim(session, call.roomId, call.generateId, call.platform);
    if (room) room->Leave(seat);
    return room;
}

// Answers with nothing when the claim fails; otherwise the seat's own answer is passed on.
std::optional<KyokuInit> Hub::Answer(Session& session, const IRoomHub::Ready& call) {
    const auto [room, seat] = Claim(session, call.roomId, call.generateId, call.platform);
    return room ? std::optional(room->Ready(seat, call.requestInit)) : std::nullopt;
}

bool Hub::Answer(Session& session, const IRoomHub::CheckAlive& call) {
    // Reset before the seat is looked up: a stream without a seat must answer too, or it would be
    // dropped like any other.
    session.missedChecks = 0;
    session.unansweredCheck.reset();
    const auto [room, seat] = PlaceOf(session);
    if (room) room->AnswerCheck(seat);
    // True only for a seated stream whose call names the user it joined or came back as.
    return session.user == call.generateId && room;
}

// The claim comes first, so a command reaches a room only from the stream that holds the seat it
// names.
bool Hub::Answer(Session& session, const IRoomHub::Act& call) {
    const auto [room, seat] = Claim(session, call.roomId, call.generateId, call.platform);
    return room && room->Act(seat, call.command);
}

}  // namespace Server
