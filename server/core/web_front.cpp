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

QString ActionOf(const QHttpServerRequest& request) {
    // Kept encoded, so that a line break in it cannot forge a line of the log.
    const QString path = request.url().path(QUrl::FullyEncoded);
    const bool isCall = request.method() == QHttpServerRequest::Method::Post && path.startsWith(kApiRoot);
    return isCall ? path.mid(kApiRoot.size()) : QString();
}

}  // namespace

class WebFront::Listener : public QAbstractHttpServer {
public:
    explicit Listener(Handler handler) : handler(std::move(handler)) {}

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        const auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
        const auto respond = [responder, client = QPointer(socket)](int status, const QByteArray& body) {
            if (!client || client->state() != QTcpSocket::ConnectedState) return;
            responder->write(body, "application/x-msgpack", QHttpServerResponder::StatusCode(status));
        };
        handler({ActionOf(request), Http::Decode(request.body()), respond});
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
