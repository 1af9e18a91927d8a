#pragma once

#include <QHostAddress>
#include <functional>
#include <memory>

#include "platform/http.h"

namespace Server {

// Takes the form posts of the web API off the network while it lives. An analytics hit, GET /collect, comes
// as the action "Analytics/Collect" with its query as the form.
class WebFront {
public:
    struct Request {
        QString action;  // "User/Login"; empty for what is no call
        Http::Form form;
        // May be called later; it does nothing once the client has gone.
        std::function<void(int status, const QByteArray& body)> respond;
    };
    using Handler = std::function<void(const Request&)>;

    // Port 0 takes a free one. Throws std::runtime_error when it cannot listen.
    WebFront(const QHostAddress& address, quint16 port, Handler handler);
    ~WebFront();

    quint16 Port() const { return port; }

private:
    class Listener;
    std::unique_ptr<Listener> listener;
    quint16 port;
};

}  // namespace Server
