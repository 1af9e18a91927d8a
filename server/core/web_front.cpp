#include "server/core/web_front.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace Server {
namespace {

constexpr QStringView kApiRoot = u"/Shogi/";
constexpr QStringView kAnalyticsPath = u"/collect";

WebFront::Request Read(const QHttpServerRequest& request) {
    // Kept encoded, so that a line break in it cannot forge a line of the log.
    const QString path = request.url().path(QUrl::FullyEncoded);
    if (request.method() == QHttpServerRequest::Method::Post && path.startsWith(kApiRoot)) {
        return {path.mid(kApiRoot.size()), Http::Decode(request.body())};
    }
    if (request.method() == QHttpServerRequest::Method::Get && path == kAnalyticsPath) {
        return {"Analytics/Collect", Http::Decode(request.url().query(QUrl::FullyEncoded).toUtf8())};
    }
    return {};
}

}  // namespace

class WebFront::Listener : public QAbstractHttpServer {
public:
    explicit Listener(Handler handler) : handler(std::move(handler)) {}

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        const auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
        Request call = Read(request);
        call.respond = [responder, client = QPointer(socket)](int status, const QByteArray& body) {
            if (!client || client->state() != QTcpSocket::ConnectedState) return;
            responder->write(body, "application/x-msgpack", QHttpServerResponder::StatusCode(status));
        };
        handler(call);
        return true;
    }
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

    Handler handler;
};

WebFront::WebFront(const QHostAddress& address, quint16 wantedPort, Handler handler)
    : listener(std::make_unique<Listener>(std::move(handler))) {
    auto* const socket = new QTcpServer(listener.get());
    if (!socket->listen(address, wantedPort)) {
        throw std::runtime_error(
            QString("Cannot listen on port %1: %2").arg(wantedPort).arg(socket->errorString()).toStdString());
    }
    port = socket->serverPort();
    listener->bind(socket);
}

WebFront::~WebFront() = default;

}  // namespace Server
