#include "server/game_server.h"

#include <QDir>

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
      store(StorePathIn(options.dataFolder), now()),
      hub({store, now, options.moveSeconds}, options.address.toString(), options.hubPort, options.hostSeat),
      front(options.address, options.port,
            options.intercept ? options.intercept : std::bind_front(&GameServer::Serve, this)) {}

void GameServer::Serve(const WebFront::Request& request) {
    request.respond(kHttpOk, Answer(request.action,
                                    {store, now(), request.form, std::bind_front(&Hub::IsPlaying, &hub)}));
}

}  // namespace Server
