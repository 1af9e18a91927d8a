#pragma once

#include <QHostAddress>
#include <functional>
#include <memory>

#include "platform/http.h"
#include "server/core/address_log.h"

namespace Server {

struct WebLimits {
    qsizetype longestHead = 16 << 10;
    // Several times the largest snapshot of the save data that the game uploads (some 6 KiB, a few tens at
    // the most), and far more than any other form.
    qsizetype longestBody = 256 << 10;
    int requestSeconds = 20;
    // A connection that starts no request for this long is closed.
    int idleSeconds = 60;
    // Connections beyond these are refused as they come: from one address, and in all unless their address
    // holds fewer than another, which then gives up one.
    int mostConnections = 512;
    int mostFromOneAddress = 32;
    // Room beyond `mostConnections` for the connections that are being closed, so that the library goes on
    // taking new ones to the front, which refuses them or makes room for them.
    static constexpr int kRoomForClosing = 256;

    // The files that its connections may hold open at the most.
    int MostFiles() const { return mostConnections + kRoomForClosing; }
};

// Takes the form posts of the web API off the network while it lives. An analytics hit, GET /collect, comes
// as the action "Analytics/Collect" with its query as the form.
//
// It reads a request only while it stays within its Limits: a head of at most `longestHead` bytes that keeps
// to HTTP/1.1, a body of at most `longestBody` bytes whose length the head gives, and all of it within
// `requestSeconds`. Anything else is answered with an error text before more of it is read, the connection is
// closed and the refusal is logged. The next request of a connection is read only once the last is answered.
// The network is served on a thread of its own; the handler and the answers stay on the thread that made the
// front.
class WebFront {
public:
    using Limits = WebLimits;

    struct Request {
        QString action;  // "User/Login"; empty for what is no call
        Http::Form form;
        // May be called later; it does nothing once the client has gone.
        std::function<void(int status, const QByteArray& body)> respond;
        QHostAddress peer;
    };
    using Handler = std::function<void(const Request&)>;

    // Port 0 takes a free one. Throws std::runtime_error when it cannot listen.
    WebFront(const QHostAddress& address, quint16 port, Handler handler, Limits limits = {});
    ~WebFront();

    quint16 Port() const;
    // Where the lines go that a client causes.
    AddressLog& ClientLog();

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

}  // namespace Server
