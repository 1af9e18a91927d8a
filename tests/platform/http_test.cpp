#include "platform/http.h"

#include <QTcpServer>
#include <QTcpSocket>

#include "tests/support/fixtures.h"

namespace {

// Answers the first `answered` requests of each connection and keeps the connection; then closes it without a
// word, as a server that has dropped an idle connection, or one that fell over during the work, does.
class ClosingServer {
public:
    explicit ClosingServer(int answered = 1) {
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection, [this, answered] {
            QTcpSocket* const socket = server.nextPendingConnection();
            const auto seen = std::make_shared<QByteArray>();
            const auto served = std::make_shared<int>(0);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [=, this] {
                *seen += socket->readAll();
                while (seen->contains("\r\n\r\n")) {
                    const qsizetype head = seen->indexOf("\r\n\r\n") + 4;
                    qsizetype length = 0;
                    for (const QByteArray& line : seen->left(head).toLower().split('\n')) {
                        if (line.startsWith("content-length:")) length = line.mid(15).trimmed().toInt();
                    }
                    if (seen->size() < head + length) return;
                    requests.append(seen->mid(head, length));
                    seen->remove(0, head + length);
                    if ((*served)++ < answered) {
                        socket->write(
                            "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: keep-alive\r\n\r\nok");
                    } else {
                        socket->abort();
                        return;
                    }
                }
            });
        });
    }
    QString Url() const { return QString("http://127.0.0.1:%1/x").arg(server.serverPort()); }

    QList<QByteArray> requests;

private:
    QTcpServer server;
};

}  // namespace

// A request that files or spends is never sent twice by the transport, also on a connection that it reuses.
TEST(Http, NeverSendsARequestTwice) {
    ClosingServer server;
    QList<Http::Response> replies;
    for (const char* field : {"first", "second"}) {
        Http::Post(server.Url(), {{"call", field}},
                   [&](const Http::Response& reply) { replies.append(reply); });
        ASSERT_TRUE(TestClock::RunUntil([&] { return replies.size() == (field[0] == 'f' ? 1 : 2); }));
    }
    TestClock::RunSeconds(1);
    EXPECT_EQ(server.requests, QList<QByteArray>({"call=first", "call=second"}));
    EXPECT_FALSE(replies.value(1).error.isEmpty());
}

TEST(Http, NeverSendsARequestTwiceThatTheServerLeftUnanswered) {
    ClosingServer server(0);
    std::optional<Http::Response> reply;
    Http::Post(server.Url(), {{"call", "only"}}, [&](const Http::Response& response) { reply = response; });
    ASSERT_TRUE(TestClock::RunUntil([&] { return reply.has_value(); }));
    TestClock::RunSeconds(1);
    EXPECT_EQ(server.requests, QList<QByteArray>({"call=only"}));
    EXPECT_FALSE(reply->error.isEmpty());
}
