#include "server/game_server.h"

#include <QDir>
#include <QTimer>

#include "platform/log.h"
#include "server/core/actions.h"

namespace Server {
namespace {

constexpr int kHttpOk = 200;
constexpr char kTryLater[] = "too many calls of this kind wait; try again later";
// Enough to hash beside the serving thread without starving it; each hash takes 64 MiB while it runs.
constexpr int kPasswordThreads = 2;

QString StorePathIn(const QString& folder) {
    if (!QDir(folder).exists()) {
        if (!QDir().mkpath(folder)) throw std::runtime_error("Cannot create " + folder.toStdString());
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return folder + "/server.sqlite";
}

}  // namespace

GameServer::GameServer(const Options& options)
    : now(options.now),
      steadyNow(options.steadyNow),
      store(StorePathIn(options.dataFolder), now()),
      hub({store, now, options.moveSeconds}, options.address.toString(), options.hubPort, options.hostSeat),
      front(options.address, options.port,
            options.intercept ? options.intercept : std::bind_front(&GameServer::Serve, this),
            options.limits) {
    passwordWork.setMaxThreadCount(kPasswordThreads);
}

GameServer::~GameServer() = default;

Call GameServer::CallOf(const WebFront::Request& request) {
    return {store, now(), request.form, std::bind_front(&Hub::IsPlaying, &hub)};
}

void GameServer::Serve(const WebFront::Request& request) {
    const auto needs = PasswordNeedsOf(request.action, CallOf(request));
    if (!needs) return request.respond(kHttpOk, Answer(request.action, CallOf(request)));

    // A check is paced by the backup's name and the client's address, a store by the address alone.
    const QString address = "address " + request.peer.toString();
    const QStringList keys = needs->checkedName ? QStringList{"name " + *needs->checkedName, address}
                                                : QStringList{"stores " + address};
    const auto wait = passwords.Book(keys, steadyNow());
    if (!wait) {
        Log::Warning(QString("Server: %1 refused: too many calls wait").arg(request.action));
        return request.respond(kHttpOk, Wire::Pack(WebReply{kTryLater}));
    }
    if (!needs->checkedName) passwords.Record(keys, false, steadyNow());
    if (wait->count() == 0) return DoPasswordWork(request, keys);
    Log::Info(QString("Server: %1 waits %2 ms after failed checks").arg(request.action).arg(wait->count()));
    QTimer::singleShot(*wait, &lifetime, [this, request, keys] {
        passwords.Release(keys);
        DoPasswordWork(request, keys);
    });
}

void GameServer::DoPasswordWork(const WebFront::Request& request, const QStringList& keys) {
    // Found again, since the backup may have changed during the wait.
    const PasswordNeeds needs = PasswordNeedsOf(request.action, CallOf(request)).value_or(PasswordNeeds{});
    passwordWork.start([this, request, keys, needs] {
        const auto work = std::make_shared<const Password::Work>(needs.check, needs.hashed);
        QMetaObject::invokeMethod(
            &lifetime, [this, request, keys, work] { Finish(request, keys, work); }, Qt::QueuedConnection);
    });
}

void GameServer::Finish(const WebFront::Request& request, const QStringList& keys,
                        const std::shared_ptr<const Password::Work>& work) {
    Call call = CallOf(request);
    call.passwords = work;
    call.passwordChecked = [this, &request, &keys](bool matched) {
        passwords.Record(keys, matched, steadyNow());
        if (!matched) Log::Warning(QString("Server: %1 refused: a wrong password").arg(request.action));
    };
    request.respond(kHttpOk, Answer(request.action, call));
}

}  // namespace Server
