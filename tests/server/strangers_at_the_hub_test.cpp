// Strangers who hold the hub's connections and streams and flood the log through it, each from addresses of
// its own, while players are seated.

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>

#include "persistence/wire/refusals.h"
#include "platform/clock.h"
#include "tests/server/server_process.h"
#include "tests/support/hub_player.h"

using namespace ServiceDefinition;

namespace {

// Raw connections to the hub from `addresses` addresses of 127.0.<third>.x, `each` from every one.
std::vector<std::unique_ptr<QTcpSocket>> Crowd(quint16 port, int third, int addresses, int each) {
    std::vector<std::unique_ptr<QTcpSocket>> crowd;
    for (int address = 1; address <= addresses; ++address)
        for (int connection = 0; connection < each; ++connection)
            crowd.push_back(Open(port, Loopback(third, address), "PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n"));
    return crowd;
}

// How many of them the server keeps open so far.
qsizetype Kept(const std::vector<std::unique_ptr<QTcpSocket>>& crowd) {
    return std::ranges::count_if(
        crowd, [](const auto& socket) { return socket->state() == QTcpSocket::ConnectedState; });
}

// Once the server has taken or turned away each of them: a connection that it keeps hears its settings, one
// that it refuses is closed at once.
qsizetype Settled(const std::vector<std::unique_ptr<QTcpSocket>>& crowd) {
    EXPECT_TRUE(TestClock::AwaitInRealTime(
        [&] {
            return std::ranges::all_of(crowd, [](const auto& socket) {
                return socket->state() == QTcpSocket::UnconnectedState || socket->bytesAvailable() > 0;
            });
        },
        20));
    return Kept(crowd);
}

TEST(StrangersAtTheHub, PastItsBoundsConnectionsAreRefusedAndLoggedWhileSeatedPlayersAndTheWebArePlayed) {
    LogRecorder log;
    TestProfile profile;
    TestServer server;
    // Room for 40 hub connections beside the web front and the process's other files.
    server.openFiles = Server::WebFront::Limits{}.MostFiles() + 128 + 40;
    server.Start();
    HubPlayer black{server, "aoi"}, white{server, "ren"};
    black.Join();
    white.Join();
    black.Ready();
    white.Ready();

    // One address gets its share, and no more.
    const auto one = Crowd(server.Hub().Port(), 30, 1, 40);
    EXPECT_EQ(Settled(one), Server::HubDoor::Limits{}.mostFromOneAddress);
    EXPECT_TRUE(log.Holds("Server: the hub refused a connection from 127.0.30.1: too many connections"));
    // Many addresses together get no more than the bound in all; those who hold the most give way first.
    const auto many = Crowd(server.Hub().Port(), 31, 20, 4);
    Settled(many);
    EXPECT_TRUE(TestClock::AwaitInRealTime([&] { return Kept(one) + Kept(many) <= 40 - 2; }, 20));
    EXPECT_LT(Kept(one), Server::HubDoor::Limits{}.mostFromOneAddress);
    EXPECT_TRUE(log.Holds("Server: the hub refused a connection from 127.0.31."));

    // The seated players go on, and a newcomer from an address that holds fewer takes a stranger's place.
    EXPECT_TRUE(black.Play("7776FU"));
    white.Sync();
    EXPECT_EQ(white.commands.size(), 1);
    HubPlayer newcomer{server, "kai"};
    newcomer.Join();
    newcomer.Sync();
    EXPECT_EQ(newcomer.members.size(), 1);
    EXPECT_TRUE(log.Holds("to make room for 127.0.0.1: too many connections"));
    EXPECT_EQ(PostForm(server.Game().Port(), "User/Login",
                       {{"generateId", "aoi"}, {"appVer", "1"}, {"model", "m"}}, Loopback(32, 1))
                  .error,
              "");
}

TEST(StrangersAtTheHub, AnOperatorLetsOneAddressHoldMoreConnectionsWhenItsPlayersShareIt) {
    const QTemporaryDir folder;
    const ServerProcess server(folder.path(), {}, {"--hub-connections-per-address", "40"});
    const quint16 port = server.HubPort();
    EXPECT_FALSE(
        server.LogLines().filter("the hub takes up to 1024 connections, 40 from one address").isEmpty());
    const auto one = Crowd(port, 33, 1, 50);
    EXPECT_EQ(Settled(one), 40);
    EXPECT_FALSE(server.LogLines()
                     .filter("the hub refused a connection from 127.0.33.1: too many connections")
                     .isEmpty());
}

// Streams to the hub of a server process, all over one connection from an address of its own. Each answers
// the hub's checks, as a live device would.
class StreamsFrom : IRoomHubReceiver {
public:
    StreamsFrom(quint16 port, const QHostAddress& from) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in own{.sin_family = AF_INET, .sin_addr = {htonl(from.toIPv4Address())}};
        sockaddr_in hub{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (::bind(socket, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0 ||
            ::connect(socket, reinterpret_cast<sockaddr*>(&hub), sizeof hub) != 0) {
            ::close(socket);
            throw std::runtime_error("cannot connect to the hub");
        }
        channel = HubChannel::OverSocket(socket);
    }

    // The hub's reply to a call on the stream, or the error text of its failure.
    template <typename Method>
    std::variant<typename Method::Reply, QString> Call(RoomHubClient& stream, const Method& call) {
        std::optional<std::variant<typename Method::Reply, QString>> outcome;
        stream.Call(
            call, [&](const auto& reply) { outcome.emplace(reply); },
            [&](const QString& error) { outcome.emplace(error); });
        EXPECT_TRUE(TestClock::AwaitInRealTime([&] { return outcome.has_value(); }, 60));
        return outcome.value_or(QString("no reply"));
    }
    // On one more stream.
    template <typename Method>
    std::variant<typename Method::Reply, QString> Open(const Method& call) {
        return Call(*clients.emplace_back(
                        std::make_unique<RoomHubClient>(*channel, static_cast<IRoomHubReceiver&>(*this))),
                    call);
    }
    bool Open() { return Open(IRoomHub::CheckAlive{"nobody"}).index() == 0; }

    std::vector<std::unique_ptr<RoomHubClient>> clients;
    QStringList commands;

private:
    void OnJoin(const JoinResponse&) override {}
    void OnAct(const ActResponse& ar) override { commands += ar.CommandList; }
    void OnResult(const ResultResponse&) override {}
    void OnCheckAlive() override {
        for (const auto& client : clients) client->Call(IRoomHub::CheckAlive{"nobody"});
    }
    void OnDisconnect() override {}

    std::shared_ptr<HubChannel> channel;
};

// gRPC reads a socket that it is handed as one that cannot block. One that could would hold the thread that
// serves every connection as soon as it read again with nothing more come, and the hub would fall silent.
TEST(HubConnections, BlockAtNeitherEnd) {
    TestProfile profile;
    TestServer server;
    const QHostAddress from = Loopback(44, 1);
    StreamsFrom client(server.Hub().Port(), from);
    ASSERT_TRUE(client.Open());
    // This process holds both ends: the hub's, whose peer is `from`, and the client's, which is bound there.
    QList<int> ends;
    for (const QString& name : QDir("/proc/self/fd").entryList(QDir::System | QDir::NoDotAndDotDot)) {
        const int socket = name.toInt();
        sockaddr_in own{}, peer{};
        socklen_t ownSize = sizeof own, peerSize = sizeof peer;
        if (getsockname(socket, reinterpret_cast<sockaddr*>(&own), &ownSize) != 0 ||
            getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0 ||
            own.sin_family != AF_INET)
            continue;
        const quint32 address = htonl(from.toIPv4Address());
        if (own.sin_addr.s_addr == address || peer.sin_addr.s_addr == address) ends.append(socket);
    }
    ASSERT_EQ(ends.size(), 2);
    for (const int end : ends) EXPECT_TRUE(fcntl(end, F_GETFL) & O_NONBLOCK) << "socket " << end;
}

TEST(StrangersAtTheHub, AStreamOfACrowdGivesWayToAPlayerButNoSeatedOneDoesAndARefusedOneIsToldWhy) {
    // Room for 40 hub streams beside the web front and the process's other files.
    constexpr int kStreams = 40;
    const QTemporaryDir folder;
    const ServerProcess server(
        folder.path(),
        {"prlimit", QString("--nofile=%1").arg(Server::WebFront::Limits{}.MostFiles() + 128 + kStreams),
         "--"});
    const quint16 port = server.HubPort();
    ASSERT_FALSE(server.LogLines().filter("the hub takes up to 40 connections").isEmpty());
    Server::Database store(folder.path() + "/server.sqlite", Clock::Now());
    for (const QString id : {"aoi", "ren", "kai"}) {
        store.Run("INSERT INTO users (generate_id) VALUES (?)", {id});
        store.Run("INSERT INTO profiles (generate_id, name) VALUES (?, ?)", {id, id});
    }

    // Two players sit at a game, and strangers of their address and of another fill the hub.
    StreamsFrom theirs(port, Loopback(41, 1)), others(port, Loopback(42, 1));
    for (const QString id : {"aoi", "ren"})
        ASSERT_EQ(theirs.Open(IRoomHub::Join{.generateId = id, .friendKey = "k"}).index(), 0);
    const auto seated = [&](int stream, const QString& id) {
        const auto alive = theirs.Call(*theirs.clients.at(stream), IRoomHub::CheckAlive{id});
        return alive.index() == 0 && std::get<0>(alive);
    };
    ASSERT_TRUE(seated(0, "aoi") && seated(1, "ren"));
    for (int stream = 0; stream < kStreams / 2 - 2; ++stream) ASSERT_TRUE(theirs.Open());
    for (int stream = 0; stream < kStreams / 2; ++stream) ASSERT_TRUE(others.Open());

    // A player finds an opponent in a stranger's place, and newcomers go on doing so until their address
    // holds as many as any other.
    StreamsFrom player(port, QHostAddress::LocalHost);
    const auto joined = player.Open(IRoomHub::Join{.generateId = "kai"});
    ASSERT_EQ(joined.index(), 0) << std::get<1>(joined).toStdString();
    EXPECT_FALSE(std::get<0>(joined).RoomMember.RoomId.isEmpty());
    EXPECT_FALSE(
        server.LogLines()
            .filter("the hub ended a stream from 127.0.42.1 to make room for 127.0.0.1: too many streams")
            .isEmpty());
    int newcomers = 1;
    for (; newcomers < kStreams && player.Open(); ++newcomers) {
    }
    EXPECT_GE(newcomers, 10);
    EXPECT_LE(newcomers, 15);
    // Once the address's share of the log has filled again.
    (void)TestClock::AwaitInRealTime([] { return false; }, 1.5);
    const auto refused = player.Open(IRoomHub::Join{.generateId = "kai"});
    ASSERT_EQ(refused.index(), 1);
    EXPECT_EQ(std::get<1>(refused), QString(Refusals::kHubFull));
    EXPECT_FALSE(
        server.LogLines().filter("the hub refused a stream from 127.0.0.1: too many streams").isEmpty());

    // No seated player has given way.
    EXPECT_TRUE(seated(0, "aoi") && seated(1, "ren"));
    EXPECT_TRUE(server.LogLines().filter("the hub ended a stream from 127.0.41.1").size() > 0);
}

TEST(StrangersAtTheHub, OneStreamsFloodOfFramesGetsOnlyItsShareOfTheLogAndEachLineNamesIt) {
    LogRecorder log;
    TestProfile profile;
    TestServer server;
    const auto channel = HubChannel::Connect("127.0.0.1", server.Hub().Port());
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return channel->HasConnected(); }));
    const auto stream = channel->OpenStream();
    int answers = 0;
    stream->onFrame = [&](const QByteArray&) { ++answers; };
    stream->onEnd = [] {};
    constexpr int kJoins = 3000;
    for (int call = 0; call < kJoins; ++call)
        stream->Write(
            Wire::Pack(std::tuple(call, IRoomHub::Join::kId, IRoomHub::Join{.generateId = "nobody"})));
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return answers == kJoins; }, 60));
    const QStringList lines = log.lines.filter("the hub refused a frame");
    EXPECT_LT(lines.size(), 100);
    EXPECT_EQ(lines.filter("the hub refused a frame from 127.0.0.1: unknown player").size(), lines.size());
}

}  // namespace

namespace {

constexpr char kInPrivateNetwork[] = "SHOGI_IN_PRIVATE_NETWORK";

// In a private network whose loopback holds 2001:db8::1 to ::2a, the server listens on the first and
// strangers connect from the others, all of one /64.
TEST(StrangersOfOneBlock, ConnectionsFromAllOverOneIPv6BlockCountAsOnesToTheWebFrontAndTheHub) {
    constexpr int kStrangers = 40;
    if (!qEnvironmentVariableIsSet(kInPrivateNetwork)) {
        // A user namespace of its own as well, so that no privilege is needed.
        EXPECT_TRUE(PassesInsideNamespaces(
            "StrangersOfOneBlock.ConnectionsFromAllOverOneIPv6BlockCountAsOnesToTheWebFrontAndTheHub", "-rn",
            QString("ip link set lo up && for n in $(seq 1 %1); do ip addr add 2001:db8::$(printf %x $n)/64 "
                    "dev lo "
                    "nodad || exit 1; done")
                .arg(kStrangers + 2),
            kInPrivateNetwork, "1"));
        return;
    }
    const QTemporaryDir folder;
    QProcess server;
    server.start(QCoreApplication::applicationDirPath() + "/shogi-server",
                 {"--data-dir", folder.path(), "--address", "2001:db8::1", "--port", "0", "--hub-port", "0"});
    ASSERT_TRUE(server.waitForReadyRead(60'000));
    const int webPort = server.readLine().split(':').last().trimmed().toInt();
    QStringList lines;
    ASSERT_TRUE(TestClock::AwaitInRealTime(
        [&] {
            QFile log(folder.path() + "/server.log");
            lines = log.open(QFile::ReadOnly) ? QString(log.readAll()).split('\n') : QStringList();
            return !lines.filter("Server: the hub listens on port ").isEmpty();
        },
        20));
    const int hubPort = lines.filter("Server: the hub listens on port ").first().split(' ').last().toInt();
    const auto crowd = [](int port, const QByteArray& request) {
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (int stranger = 2; stranger < 2 + kStrangers; ++stranger) {
            auto& socket = *sockets.emplace_back(std::make_unique<QTcpSocket>());
            socket.bind(QHostAddress(QString("2001:db8::%1").arg(stranger, 0, 16)));
            socket.connectToHost(QHostAddress("2001:db8::1"), port);
            socket.write(request);
        }
        return sockets;
    };
    const auto kept = [](const auto& sockets) {
        return std::ranges::count_if(
            sockets, [](const auto& socket) { return socket->state() == QTcpSocket::ConnectedState; });
    };
    const auto web = crowd(webPort, "POST /Shogi/User/Lo");
    const auto hub = crowd(hubPort, "PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n");
    EXPECT_TRUE(TestClock::AwaitInRealTime(
        [&] {
            return kept(web) == Server::WebFront::Limits{}.mostFromOneAddress &&
                   kept(hub) == Server::HubDoor::Limits{}.mostFromOneAddress;
        },
        20))
        << kept(web) << " " << kept(hub);
    server.kill();
    server.waitForFinished();
}

}  // namespace
