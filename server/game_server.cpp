#include "server/game_server.h"

#include <QDir>
#include <QTimer>

#include "platform/log.h"
#include "server/core/actions.h"

namespace Server {
namespace {

constexpr int kHttpOk = 200;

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
            options.limits) {}

GameServer::~GameServer() = default;

Call GameServer::CallOf(const WebFront::Request& request) {
    return {store, now(), request.form, std::bind_front(&Hub::IsPlaying, &hub)};
}

void GameServer::Serve(const WebFront::Request& request) {
    const auto backupName = PasswordCheckedBy(request.action, CallOf(request));
    if (!backupName) return request.respond(kHttpOk, Answer(request.action, CallOf(request)));

    const QStringList keys{"name " + *backupName, "address " + request.peer.toString()};
    const PasswordPace::Wait wait = passwords.Book(keys, steadyNow());
    const auto check = [this, request, keys] {
        Call call = CallOf(request);
        call.passwordChecked = [this, &request, &keys](bool matched) {
            passwords.Record(keys, matched, steadyNow());
            if (!matched) Log::Warning(QString("Server: %1 refused: a wrong password").arg(request.action));
        };
        request.respond(kHttpOk, Answer(request.action, call));
    };
    if (wait.count() == 0) return check();
    Log::Info(QString("Server: %1 waits %2 ms after failed checks").arg(request.action).arg(wait.count()));
    QTimer::singleShot(wait, &lifetime, check);
}

}  // namespace Server
