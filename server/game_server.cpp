/*
 * Wires the store, the hub and the web front together and answers the web calls. Each request
 * arrives in Serve, which answers at once unless the action needs password hashing. Such a call is
 * booked under its pacing keys, perhaps waits, is hashed on a pool thread and comes back to Finish
 * for its answer. The store, the pacing counters and the replies are touched outside the pool
 * only; the hashing job gets copies and hands back a finished result.
 */
#include "server/game_server.h"

#include <QDir>
#include <QTimer>

#include "persistence/wire/refusals.h"
#include "server/core/actions.h"
#include "server/core/address_key.h"

namespace Server {
namespace {

// Refusals go out with this status too; the reply body alone tells the client that a call failed.
constexpr int kHttpOk = 200;
constexpr char kRegister[] = "User/Register";
// Enough to hash beside the serving thread without starving it; each hash takes 64 MiB while it runs.
constexpr int kPasswordThreads = 2;

// Files that the process holds besides the connections: the store, the log, gRPC's own, the threads'.
constexpr int kFilesBesideConnections = 128;
constexpr int kFewestHubConnections = 16;
constexpr int kMostHubConnections = 1024;

// The hub takes what the process may hold open beyond the web front's connections and its other files.
HubDoor::Limits HubLimitsWithin(int openFiles, const WebFront::Limits& web, int fromOneAddress) {
    // With the default web limits, 1024 open files leave 1024 - 768 - 128 = 128 connections. With
    // 800 files the room is -96, which the clamp raises to 16.
    const int room = openFiles - web.MostFiles() - kFilesBesideConnections;
    const HubDoor::Limits limits{
        .mostConnections = std::clamp(room, kFewestHubConnections, kMostHubConnections),
        .mostFromOneAddress = std::max(1, fromOneAddress)};
    Log::Info(QString("Server: the hub takes up to %1 connections, %2 from one address")
                  .arg(limits.mostConnections)
                  .arg(limits.mostFromOneAddress));
    return limits;
}

}  // namespace

QString GameServer::OwnFolder(const QString& folder) {
    // Permissions are narrowed to the owner only for a folder created here; one that exists keeps
    // its own.
    if (!QDir(folder).exists()) {
        if (!QDir().mkpath(folder)) throw std::runtime_error("Cannot create " + folder.toStdString());
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return folder;
}

GameServer::GameServer(const Options& options)
    : now(options.now),
      steadyNow(options.steadyNow),
      afterWait(options.afterWait),
      store(OwnFolder(options.dataFolder) + "/server.sqlite", now()),
      room(store, options.mostStoreBytes),
      hub({store, now, options.moveSeconds,
           [this](Log::Level level, const QHostAddress& peer, const QString& line) {
               front.ClientLog().Write(level, peer, line);
           }},
          options.address, options.hubPort, options.hostSeat,
          HubLimitsWithin(options.openFiles, options.limits, options.hubConnectionsFromOneAddress)),
      front(options.address, options.port,
            options.intercept ? options.intercept : std::bind_front(&GameServer::Serve, this),
            options.limits) {
    passwordWork.setMaxThreadCount(kPasswordThreads);
    Log::Info(QString("Server: the hub listens on port %1").arg(hub.Port()));
}

GameServer::~GameServer() = default;

// Built anew for each stage of a request, so that a call which waited or was hashed gets the
// current time and not that of its arrival.
Call GameServer::CallOf(const WebFront::Request& request) {
    Call call{store, now(), request.form, std::bind_front(&Hub::IsPlaying, &hub)};
    call.opponentOf = std::bind_front(&Hub::OpponentOf, &hub);
    call.from = request.peer;
    call.log = [this, peer = request.peer](Log::Level level, const QString& line) {
        front.ClientLog().Write(level, peer, line);
    };
    const qint64 bytes = FormBytes(request.form);
    call.makeRoom = std::bind_front(&StoreRoom::MakeFor, &room);
    call.stored = [this, peer = request.peer, bytes](qint64 usedBefore, bool neverFull) {
        // The pace is charged before the bound is checked, and `neverFull` lifts only the bound.
        // Either refusal leaves as an exception.
        if (!stores.Take(peer, bytes, steadyNow())) throw Refusal(Refusals::kStoresTooFast);
        if (!neverFull) CheckBound(store, room.mostBytes, usedBefore);
    };
    return call;
}

void GameServer::Note(Log::Level level, const WebFront::Request& request, const QString& outcome) {
    front.ClientLog().Write(
        level, request.peer,
        QString("Server: %1 from %2 %3").arg(request.action, request.peer.toString(), outcome));
}

void GameServer::Serve(const WebFront::Request& request) {
    // The action is compared first, so other calls use up none of the address's registrations.
    if (request.action == kRegister && !registrations.Take(request.peer, 1, steadyNow())) {
        Note(Log::Level::Warning, request, QString("refused: ") + Refusals::kRegistersTooFast);
        return request.respond(kHttpOk, Wire::Pack(WebReply{Refusals::kRegistersTooFast}));
    }
    const auto needs = PasswordNeedsOf(request.action, CallOf(request));
    if (!needs) return request.respond(kHttpOk, Answer(request.action, CallOf(request)));

    // A check is paced by the backup's name and the client's address, a store by the address alone.
    const QString address = "address " + AddressKey(request.peer).toString();
    // The "stores " prefix keeps the count of stores apart from that of checks, though both come
    // from one address.
    const QStringList keys = needs->checkedName ? QStringList{"name " + *needs->checkedName, address}
                                                : QStringList{"stores " + address};
    // No value means that the call was not booked and must be refused; zero means that it may
    // start now.
    const auto wait = passwords.Book(keys, steadyNow());
    if (!wait) {
        Note(Log::Level::Warning, request, "refused: too many calls wait");
        return request.respond(kHttpOk, Wire::Pack(WebReply{Refusals::kBusy}));
    }
    // A store has no earlier password to match, so it is recorded as unmatched as soon as it is
    // booked.
    if (!needs->checkedName) passwords.Record(keys, false, steadyNow());
    if (wait->count() == 0) return DoPasswordWork(request, keys);
    Note(Log::Level::Info, request, QString("waits %1 ms after failed checks").arg(wait->count()));
    // Copies the request and the keys, since Serve has returned by the time this runs. The booking
    // is released before the work starts.
    const auto check = [this, request, keys] {
        passwords.Release(keys);
        DoPasswordWork(request, keys);
    };
    // With `lifetime` as its context, the timer drops the call once that object is destroyed.
    afterWait ? afterWait(*wait, check) : QTimer::singleShot(*wait, &lifetime, check);
}

void GameServer::DoPasswordWork(const WebFront::Request& request, const QStringList& keys) {
    // Found again, since the backup may have changed during the wait.
    const PasswordNeeds needs = PasswordNeedsOf(request.action, CallOf(request)).value_or(PasswordNeeds{});
    // The needs are looked up before this point and copied in, so the pool thread never reads the
    // store.
    passwordWork.start([this, request, keys, needs] {
        const auto work = std::make_shared<const Password::Work>(needs.check, needs.hashed);
        // Queued to the thread of `lifetime`, so that Finish runs there and not on the pool.
        QMetaObject::invokeMethod(
            &lifetime, [this, request, keys, work] { Finish(request, keys, work); }, Qt::QueuedConnection);
    });
}

void GameServer::Finish(const WebFront::Request& request, const QStringList& keys,
                        const std::shared_ptr<const Password::Work>& work) {
    Call call = CallOf(request);
    call.passwords = work;
    // Holds references to Finish's parameters, so it is valid only until Finish returns.
    call.passwordChecked = [this, &request, &keys](bool matched) {
        passwords.Record(keys, matched, steadyNow());
        if (!matched) Note(Log::Level::Warning, request, "refused: a wrong password");
    };
    request.respond(kHttpOk, Answer(request.action, call));
}

}  // namespace Server
