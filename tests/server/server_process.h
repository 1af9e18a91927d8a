#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTcpSocket>

#include "persistence/wire/wire_codec.h"
#include "platform/http.h"
#include "tests/support/fixtures.h"

// The program itself, on a free port; it is killed without warning when the object ends. SHOGI_SERVER names
// another build to run in its place; `before` is a command that runs it, such as prlimit, and `options` go
// to the server.
class ServerProcess {
public:
    explicit ServerProcess(const QString& folder, QStringList before = {}, const QStringList& options = {})
        : folder(folder) {
        const QString program =
            qEnvironmentVariable("SHOGI_SERVER", QCoreApplication::applicationDirPath() + "/shogi-server");
        before << program << QStringList{"--data-dir", folder, "--port", "0", "--hub-port", "0"} << options;
        process.start(before.takeFirst(), before);
        EXPECT_TRUE(process.waitForReadyRead(60'000));
        port = process.readLine().split(':').last().trimmed().toInt();
        TestProfile::UseServer(port, TestProfile::kClosedPort);
    }
    ~ServerProcess() {
        process.kill();
        process.waitForFinished();
        TestProfile::UseServer(TestProfile::kClosedPort, TestProfile::kClosedPort);
    }

    qint64 Pid() const { return process.processId(); }
    // The port on which the hub listens, as the log says at start.
    quint16 HubPort() const {
        QStringList said;
        EXPECT_TRUE(TestClock::AwaitInRealTime(
            [&] { return !(said = LogLines().filter("Server: the hub listens on port ")).isEmpty(); }, 20));
        return said.value(0).split(' ').last().toUShort();
    }
    // The lines of server.log so far.
    QStringList LogLines() const {
        QFile file(folder + "/server.log");
        return file.open(QIODevice::ReadOnly) ? QString(file.readAll()).split('\n') : QStringList();
    }

    quint16 port = 0;

private:
    QString folder;
    QProcess process;
};

// One answer of the web front as it came over the wire.
struct RawAnswer {
    int status = 0;  // 0 when none came
    QString error;   // the error text of the reply record; empty when the body is none
};

// Sends `request` as it stands, goes on sending `more` while the server reads, and waits for the answer. It
// comes from `from`, any address of 127.0.0.0/8.
inline RawAnswer Exchange(quint16 port, const QByteArray& request, qint64 more = 0, double seconds = 30,
                          const QHostAddress& from = QHostAddress::LocalHost) {
    QTcpSocket socket;
    socket.bind(from);
    socket.connectToHost("127.0.0.1", port);
    if (!TestClock::AwaitInRealTime([&] { return socket.state() == QTcpSocket::ConnectedState; }, 5))
        return {};
    socket.write(request);
    QByteArray received;
    const QByteArray chunk(64 << 10, 'x');
    const auto whole = [&] {
        received += socket.readAll();
        const qsizetype end = received.indexOf("\r\n\r\n");
        if (end < 0 || received.startsWith("HTTP/1.1 100")) {
            if (received.startsWith("HTTP/1.1 100") && end >= 0) received.remove(0, end + 4);
            return socket.state() != QTcpSocket::ConnectedState;
        }
        const qsizetype length =
            received.mid(received.indexOf("Content-Length: ") + 16).split('\r')[0].toInt();
        return received.size() >= end + 4 + length;
    };
    const bool answered = TestClock::AwaitInRealTime(
        [&] {
            if (more > 0 && socket.bytesToWrite() < chunk.size()) more -= socket.write(chunk.left(more));
            return whole();
        },
        seconds);
    if (!answered || !received.startsWith("HTTP/1.1 ")) return {};
    const QByteArray body = received.mid(received.indexOf("\r\n\r\n") + 4);
    try {
        return {received.mid(9, 3).toInt(), Wire::Unpack<WebReply>(body).error};
    } catch (const Wire::Error&) {
        return {received.mid(9, 3).toInt()};
    }
}

inline QByteArray Post(const QString& action, const Http::Form& form) {
    const QByteArray body = Http::Encode(form);
    return "POST /Shogi/" + action.toUtf8() +
           " HTTP/1.1\r\nHost: localhost\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
           body;
}

// A form post to an action of the web API, from `from`.
inline RawAnswer PostForm(quint16 port, const QString& action, const Http::Form& form,
                          const QHostAddress& from = QHostAddress::LocalHost) {
    return Exchange(port, Post(action, form), 0, 30, from);
}

// 127.0.<third>.<fourth>, an address of a client of its own.
inline QHostAddress Loopback(int third, int fourth) {
    return QHostAddress(QString("127.0.%1.%2").arg(third).arg(fourth));
}

// Connects from `from` and sends `request`, without waiting for anything.
inline std::unique_ptr<QTcpSocket> Open(quint16 port, const QHostAddress& from, const QByteArray& request) {
    auto socket = std::make_unique<QTcpSocket>();
    socket->bind(from);
    socket->connectToHost("127.0.0.1", port);
    socket->write(request);
    return socket;
}
