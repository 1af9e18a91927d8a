#include "server/core/web_front.h"

#include <sys/socket.h>

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include "persistence/wire/wire_codec.h"

namespace Server {
namespace {

constexpr QStringView kApiRoot = u"/Shogi/";
constexpr QStringView kAnalyticsPath = u"/collect";
constexpr QByteArrayView kEndOfHead = "\r\n\r\n";
// What the socket may hold beyond what has been taken from it.
constexpr qint64 kSocketBuffer = 64 << 10;
// How long a refused client may go on sending, unread, before the connection is cut.
constexpr int kDrainMilliseconds = 2000;

enum Status {
    kOk = 200,
    kBadRequest = 400,
    kTimeout = 408,
    kLengthRequired = 411,
    kBodyTooLarge = 413,
    kHeadTooLarge = 431,
};

QByteArray Reason(int status) {
    switch (status) {
        case kOk: return "OK";
        case kBadRequest: return "Bad Request";
        case kTimeout: return "Request Timeout";
        case kLengthRequired: return "Length Required";
        case kBodyTooLarge: return "Content Too Large";
        case kHeadTooLarge: return "Request Header Fields Too Large";
        default: return status < kBadRequest ? "OK" : "Error";
    }
}

// The request line and the headers that matter here.
struct Head {
    QByteArray method, target;
    qsizetype bodyLength = 0;
    bool keepAlive = true;
    bool expectsContinue = false;
};

// Why a request is not read any further.
struct Refused {
    int status;
    const char* text;
};

std::variant<Head, Refused> ParseHead(QByteArrayView text, const WebFront::Limits& limits) {
    const QList<QByteArray> lines = text.toByteArray().split('\n');
    const QList<QByteArray> request = lines.first().trimmed().split(' ');
    if (request.size() != 3 || !request[2].startsWith("HTTP/1."))
        return Refused{kBadRequest, "not a request"};
    Head head{request[0], request[1]};
    head.keepAlive = request[2] != "HTTP/1.0";
    bool hasLength = false;
    for (const QByteArray& line : lines.sliced(1)) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) return Refused{kBadRequest, "a header without a name"};
        const QByteArray name = line.left(colon).trimmed().toLower(), value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            bool isNumber = false;
            const qlonglong length = value.toLongLong(&isNumber);
            if (!isNumber || length < 0 || (hasLength && length != head.bodyLength))
                return Refused{kBadRequest, "bad body length"};
            if (length > limits.longestBody) return Refused{kBodyTooLarge, "the body is too long"};
            head.bodyLength = static_cast<qsizetype>(length);
            hasLength = true;
        } else if (name == "transfer-encoding") {
            return Refused{kLengthRequired, "a body needs its length"};
        } else if (name == "connection") {
            const QByteArray option = value.toLower();
            if (option == "close") head.keepAlive = false;
            if (option == "keep-alive") head.keepAlive = true;
        } else if (name == "expect") {
            head.expectsContinue = value.toLower() == "100-continue";
        }
    }
    return head;
}

WebFront::Request Read(const Head& head, const QByteArray& body) {
    const QUrl url(QString::fromLatin1(head.target));
    // Kept encoded, so that a line break in it cannot forge a line of the log.
    const QString path = url.path(QUrl::FullyEncoded);
    if (head.method == "POST" && path.startsWith(kApiRoot)) {
        return {path.mid(kApiRoot.size()), Http::Decode(body)};
    }
    if (head.method == "GET" && path == kAnalyticsPath) {
        return {"Analytics/Collect", Http::Decode(url.query(QUrl::FullyEncoded).toUtf8())};
    }
    return {};
}

// One client's connection: its requests one after the other, each answered before the next is read.
class Connection : public QObject {
public:
    Connection(QTcpSocket* socket, const WebFront::Handler& handler, const WebFront::Limits& limits,
               QObject* parent)
        : QObject(parent), socket(socket), handler(handler), limits(limits) {
        socket->setParent(this);
        socket->setReadBufferSize(kSocketBuffer);
        connect(socket, &QTcpSocket::readyRead, this, &Connection::Take);
        connect(socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
        connect(socket, &QTcpSocket::bytesWritten, this, &Connection::Written);
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, this, &Connection::Expire);
        deadline.start(std::chrono::seconds(limits.idleSeconds));
    }

private:
    enum class State { Head, Body, Answering, Closing };

    void Take() {
        while (Step()) {
        }
    }

    // Takes what it may of the socket; false once nothing more is to be done now.
    bool Step() {
        switch (state) {
            case State::Answering: return false;
            case State::Closing: socket->skip(socket->bytesAvailable()); return false;
            case State::Head: return TakeHead();
            case State::Body: return TakeBody();
        }
        return false;
    }

    bool TakeHead() {
        if (buffer.isEmpty()) {
            if (socket->bytesAvailable() == 0) return false;
            deadline.start(std::chrono::seconds(limits.requestSeconds));
        }
        buffer +=
            socket->read(std::max<qsizetype>(0, limits.longestHead + kEndOfHead.size() - buffer.size()));
        const qsizetype end = buffer.indexOf(kEndOfHead);
        if (end < 0) {
            if (buffer.size() > limits.longestHead) Refuse({kHeadTooLarge, "the request's head is too long"});
            return false;
        }
        const auto parsed = ParseHead(QByteArrayView(buffer).first(end), limits);
        if (const auto* refused = std::get_if<Refused>(&parsed)) {
            Refuse(*refused);
            return false;
        }
        head = std::get<Head>(parsed);
        buffer.remove(0, end + kEndOfHead.size());
        state = State::Body;
        if (head.expectsContinue && head.bodyLength > buffer.size())
            socket->write("HTTP/1.1 100 Continue\r\n\r\n");
        return true;
    }

    bool TakeBody() {
        if (buffer.size() < head.bodyLength) buffer += socket->read(head.bodyLength - buffer.size());
        if (buffer.size() < head.bodyLength) return false;
        WebFront::Request request = Read(head, buffer.first(head.bodyLength));
        request.peer = socket->peerAddress();
        // What follows the body is the next request, read once this one is answered.
        buffer.remove(0, head.bodyLength);
        state = State::Answering;
        deadline.stop();
        request.respond = [connection = QPointer(this), serial = ++requests](int status,
                                                                             const QByteArray& body) {
            if (connection && connection->requests == serial && connection->state == State::Answering)
                connection->Answer(status, body);
        };
        handler(request);
        return false;
    }

    void Answer(int status, const QByteArray& body) {
        Send(status, body, head.keepAlive);
        if (!head.keepAlive) return Close();
        state = State::Head;
        head = {};
        deadline.start(std::chrono::seconds(buffer.isEmpty() ? limits.idleSeconds : limits.requestSeconds));
        // The next request may have come already; it is read from the next turn of the event loop.
        QTimer::singleShot(0, this, &Connection::Take);
    }

    void Send(int status, const QByteArray& body, bool keepAlive) {
        socket->write(
            "HTTP/1.1 " + QByteArray::number(status) + ' ' + Reason(status) +
            "\r\nContent-Type: application/x-msgpack\r\nContent-Length: " + QByteArray::number(body.size()) +
            "\r\nConnection: " + (keepAlive ? "keep-alive" : "close") + "\r\n\r\n" + body);
    }

    // Answers with the error text, reads nothing more and closes.
    void Refuse(const Refused& refused) {
        Send(refused.status, Wire::Pack(WebReply{refused.text}), false);
        Close();
    }

    void Expire() {
        if (state == State::Head && buffer.isEmpty()) return socket->abort();
        if (state == State::Head || state == State::Body)
            return Refuse({kTimeout, "the request took too long"});
        if (state == State::Closing) socket->abort();
    }

    // The answer leaves first; what the client still sends is thrown away until it stops or time is up.
    void Close() {
        state = State::Closing;
        buffer.clear();
        deadline.start(kDrainMilliseconds);
        Written();
        Take();
    }

    void Written() {
        if (state == State::Closing && socket->bytesToWrite() == 0 && !shutDown) {
            shutDown = true;
            ::shutdown(static_cast<int>(socket->socketDescriptor()), SHUT_WR);
        }
    }

    QTcpSocket* socket;
    const WebFront::Handler& handler;
    const WebFront::Limits& limits;
    QByteArray buffer;
    Head head;
    State state = State::Head;
    QTimer deadline;
    quint64 requests = 0;
    bool shutDown = false;
};

}  // namespace

class WebFront::Listener : public QTcpServer {
public:
    Listener(Handler handler, Limits limits) : handler(std::move(handler)), limits(limits) {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection())
                new Connection(socket, this->handler, this->limits, this);
        });
    }

private:
    Handler handler;
    Limits limits;
};

WebFront::WebFront(const QHostAddress& address, quint16 wantedPort, Handler handler, Limits limits)
    : listener(std::make_unique<Listener>(std::move(handler), limits)) {
    if (!listener->listen(address, wantedPort)) {
        throw std::runtime_error(QString("Cannot listen on port %1: %2")
                                     .arg(wantedPort)
                                     .arg(listener->errorString())
                                     .toStdString());
    }
}

WebFront::~WebFront() = default;

quint16 WebFront::Port() const { return listener->serverPort(); }

}  // namespace Server
