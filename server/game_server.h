#pragma once

#include "platform/clock.h"
#include "server/core/database.h"
#include "server/core/web_front.h"

namespace Server {

// The stand-in for the game server. It serves from the thread's event loop for as long as it lives.
class GameServer {
public:
    struct Options {
        QString dataFolder;
        QHostAddress address = QHostAddress::LocalHost;
        quint16 port = 0;  // 0 takes a free one
        std::function<DateTime()> now = Clock::Now;
        // Takes the requests in the server's place, to pass them on to Serve or not.
        WebFront::Handler intercept;
    };

    // Throws std::runtime_error when the folder, the store or the port cannot be had.
    explicit GameServer(const Options& options);

    void Serve(const WebFront::Request& request);

    quint16 Port() const { return front.Port(); }
    Database& Store() { return store; }

private:
    std::function<DateTime()> now;
    Database store;
    WebFront front;
};

}  // namespace Server
