// The local server as a process of its own, while clients that mean it harm hold it and an ordinary player
// logs in and keeps its stream to the hub alive. SHOGI_SERVER names another build of the server to measure in
// its place.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include "benchmarks/timings.h"
#include "online/hub/room_hub_client.h"
#include "persistence/wire/account_records.h"
#include "persistence/wire/wire_codec.h"
#include "platform/http.h"
#include "protocol/hub_methods.h"
#include "protocol/hub_stream.h"

namespace {

constexpr int kSlowConnections = 300;
constexpr int kUnreadPipelines = 5;
constexpr int kLoadsInAPipeline = 300;
// Backup stores begun every kStoreInterval, each from the next of kStoreAddresses, kStores in all: a server
// that hashes on its serving thread falls ten seconds behind.
constexpr int kStoresAtOnce = 20;
constexpr auto kStoreInterval = std::chrono::seconds(1);
constexpr int kStores = 200;
constexpr int kStoreAddresses = 20;
constexpr int kLogins = 150;
constexpr auto kBetweenLogins = std::chrono::milliseconds(50);
// How long the whole load may take to be answered; a server that has not answered it by then is reported so.
constexpr auto kLongestLoad = std::chrono::seconds(120);
// How long one call may wait for its answer; one that has none by then counts as answered with nothing.
constexpr auto kLongestAnswer = std::chrono::seconds(60);

QByteArray Post(const QString& action, const Http::Form& form) {
    const QByteArray body = Http::Encode(form);
    return "POST /Shogi/" + action.toUtf8() +
           " HTTP/1.1\r\nHost: localhost\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
           body;
}

QHostAddress Loopback(int third, int fourth) {
    return QHostAddress(QString("127.0.%1.%2").arg(third).arg(fourth));
}

void RunEvents(std::chrono::milliseconds time) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < time.count()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A request on a connection of its own.
class Exchange {
public:
    Exchange(quint16 port, const QByteArray& request, const QHostAddress& from = QHostAddress::LocalHost) {
        socket.bind(from);
        socket.connectToHost("127.0.0.1", port);
        socket.write(request);
    }

    // The body once the whole answer is in, or once the connection has ended.
    std::optional<QByteArray> Answer() {
        received += socket.readAll();
        const qsizetype end = received.indexOf("\r\n\r\n");
        if (end >= 0) {
            const qsizetype length =
                received.mid(received.indexOf("Content-Length: ") + 16).split('\r').first().toLongLong();
            if (received.size() >= end + 4 + length) return received.mid(end + 4, length);
        }
        if (socket.state() == QTcpSocket::UnconnectedState) return QByteArray();
        return std::nullopt;
    }

    // Empty when none has come within kLongestAnswer.
    QByteArray Await() {
        QElapsedTimer waited;
        waited.start();
        while (!Answer()) {
            if (waited.elapsed() > kLongestAnswer.count() * 1000) return {};
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        return *Answer();
    }

    QTcpSocket socket;

private:
    QByteArray received;
};

// A port that was free a moment ago.
quint16 FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// A player's stream to the hub, which only keeps itself alive.
class HubPlayer : ServiceDefinition::IRoomHubReceiver {
public:
    explicit HubPlayer(quint16 port)
        : channel(HubChannel::Connect("127.0.0.1", port)), client(*channel, *this) {}

    // One keep-alive and its answer, or kLongestAnswer without one.
    void CheckAlive() {
        // An answer may come after the wait.
        const auto answered = std::make_shared<bool>(false);
        client.Call(
            ServiceDefinition::IRoomHub::CheckAlive{"nobody"}, [=](bool) { *answered = true; },
            [=](const QString&) { *answered = true; });
        QElapsedTimer waited;
        waited.start();
        while (!*answered && waited.elapsed() < kLongestAnswer.count() * 1000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }

private:
    void OnJoin(const ServiceDefinition::JoinResponse&) override {}
    void OnAct(const ServiceDefinition::ActResponse&) override {}
    void OnResult(const ServiceDefinition::ResultResponse&) override {}
    void OnCheckAlive() override {}
    void OnDisconnect() override {}

    std::shared_ptr<HubChannel> channel;
    ServiceDefinition::RoomHubClient client;
};

class ServerProcess {
public:
    ServerProcess() {
        const QString program =
            qEnvironmentVariable("SHOGI_SERVER", QCoreApplication::applicationDirPath() + "/shogi-server");
        process.start(program,
                      {"--data-dir", folder.path(), "--port", "0", "--hub-port", QString::number(hubPort)});
        if (!process.waitForReadyRead(60'000)) throw std::runtime_error("the server did not start");
        port = process.readLine().split(':').last().trimmed().toInt();
    }
    ~ServerProcess() {
        process.kill();
        process.waitForFinished();
    }

    // A figure of /proc/<pid>/status, such as "VmHWM", in KiB.
    qint64 Memory(const QByteArray& field) const {
        QFile status(QString("/proc/%1/status").arg(process.processId()));
        if (!status.open(QIODevice::ReadOnly)) return 0;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith(field + ':'))
                return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong();
        }
        return 0;
    }

    QTemporaryDir folder;
    QProcess process;
    quint16 port = 0;
    const quint16 hubPort = FreePort();
};

void HostileClientsAtTheServer(benchmark::State& state) {
    ServerProcess server;
    const QString id = Wire::Unpack<BM::UserJson>(
                           Exchange(server.port, Post("User/Register",
                                                      {{"language", "ja"}, {"appVer", "1"}, {"model", "m"}}))
                               .Await())
                           .user.value()
                           .generateId;
    const QString snapshot = QString(R"({"a":"%1"})").arg(QString(200 << 10, 'x'));
    const QString uid = Wire::Unpack<BM::TakeoverCustomJson>(
                            Exchange(server.port, Post("Takeover/InsertData", {{"generateId", ""},
                                                                               {"name", "aoi1"},
                                                                               {"password", "secret12"},
                                                                               {"data", snapshot},
                                                                               {"savedata_ver", "1"}}))
                                .Await())
                            .takeover.value()
                            .uid;
    const qint64 memoryBefore = server.Memory("VmRSS");

    // Heads that come a byte a second, from a few addresses.
    std::list<Exchange> slow;
    for (int connection = 0; connection < kSlowConnections; ++connection) {
        slow.emplace_back(server.port, "POST /Shogi/User/Login HTTP/1.1\r\nHost: localhost\r\n",
                          Loopback(2, connection / 30 + 1));
    }
    QTimer trickle;
    trickle.callOnTimeout([&] {
        for (Exchange& exchange : slow) exchange.socket.write("X");
    });
    trickle.start(std::chrono::seconds(1));

    // Pipelines of backup loads whose answers are never read.
    QByteArray pipeline;
    for (int load = 0; load < kLoadsInAPipeline; ++load)
        pipeline += Post("Takeover/LoadFromUid", {{"uid", uid}});
    std::list<Exchange> unread;
    for (int client = 0; client < kUnreadPipelines; ++client) {
        unread.emplace_back(server.port, pipeline, Loopback(4, client + 1)).socket.setReadBufferSize(1);
    }

    // A flood of backup stores.
    std::list<Exchange> stores;
    int storesBegun = 0, storesAnswered = 0, storesRefused = 0;
    const auto takeAnswers = [&] {
        std::erase_if(stores, [&](Exchange& store) {
            const auto answer = store.Answer();
            if (!answer) return false;
            ++storesAnswered;
            if (answer->isEmpty() || !Wire::Unpack<WebReply>(*answer).error.isEmpty()) ++storesRefused;
            return true;
        });
    };
    QTimer flood;
    flood.callOnTimeout([&] {
        takeAnswers();
        for (int store = 0; store < kStoresAtOnce && storesBegun < kStores; ++store, ++storesBegun) {
            stores.emplace_back(server.port,
                                Post("Takeover/InsertData", {{"generateId", ""},
                                                             {"name", QString("f%1").arg(storesBegun)},
                                                             {"password", "secret12"},
                                                             {"data", "{}"},
                                                             {"savedata_ver", "1"}}),
                                Loopback(3, storesBegun % kStoreAddresses + 1));
        }
    });
    flood.start(kStoreInterval);

    HubPlayer player(server.hubPort);
    player.CheckAlive();
    const QByteArray login = Post("User/Login", {{"generateId", id}, {"appVer", "1"}, {"model", "m"}});
    Timings logins, checks;
    QElapsedTimer load;
    for (auto _ : state) {
        load.start();
        for (int attempt = 0; attempt < kLogins; ++attempt) {
            logins.Measure([&] { Exchange(server.port, login).Await(); });
            checks.Measure([&] { player.CheckAlive(); });
            RunEvents(kBetweenLogins);
        }
        // The whole load, every store answered, before the run ends.
        while ((storesBegun < kStores || !stores.empty()) && load.elapsed() < kLongestLoad.count() * 1000) {
            RunEvents(std::chrono::milliseconds(100));
            takeAnswers();
        }
    }
    logins.Report(state);
    checks.Report(state, "check_alive_");
    state.counters["load_s"] = static_cast<double>(load.elapsed()) / 1000;
    state.counters["stores_begun"] = storesBegun;
    state.counters["stores_answered"] = storesAnswered;
    state.counters["stores_refused"] = storesRefused;
    state.counters["peak_growth_MiB"] = static_cast<double>(server.Memory("VmHWM") - memoryBefore) / 1024;
}
BENCHMARK(HostileClientsAtTheServer)->Iterations(1)->Unit(benchmark::kMillisecond);

// A connection of the benchmark's own to the store of a running server, as an operator's client would open
// it: the store's own scripts are not run, so that an older server is measured as it stands.
class StoreFile {
public:
    explicit StoreFile(const ServerProcess& server) {
        QSqlDatabase store = QSqlDatabase::addDatabase("QSQLITE", name);
        store.setDatabaseName(server.folder.path() + "/server.sqlite");
        store.open();
    }
    ~StoreFile() { QSqlDatabase::removeDatabase(name); }

    QVariant Run(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery query(QSqlDatabase::database(name));
        query.prepare(sql);
        for (const QVariant& value : values) query.addBindValue(value);
        if (!query.exec()) throw std::runtime_error(sql.toStdString());
        return query.next() ? query.value(0) : QVariant();
    }
    qint64 UsedBytes() {
        return Run("SELECT page_size * (page_count - freelist_count) FROM pragma_page_size, "
                   "pragma_page_count, pragma_freelist_count")
            .toLongLong();
    }

private:
    const QString name = "benchmark";
};

// A store at its bound with what logged-in players keep, about 850 KiB of reports each, which nothing may
// push out: readers from addresses of their own call at once again and again, a player's report now and
// then needs room that is not there, and a stream to the hub keeps itself alive.
void AStoreAtItsBound(benchmark::State& state) {
    constexpr int kPlayers = 300;
    constexpr qint64 kFilled = qint64(256) << 20;
    constexpr int kReaders = 8;
    constexpr auto kLoad = std::chrono::seconds(15);
    ServerProcess server;
    {
        StoreFile store(server);
        store.Run("BEGIN");
        for (int player = 0; player < kPlayers; ++player)
            store.Run("INSERT INTO users (generate_id, logged_in_at) VALUES (?, '2026-04-15 12:00:00')",
                      {QString("player%1").arg(player)});
        const QString pad(8 << 10, 'x');
        for (int report = 0; store.UsedBytes() < kFilled; ++report) {
            store.Run(
                "INSERT INTO reports (action, fields, reported_at) VALUES ('GameHistory/InsertKifu2', "
                "json_object('generate_id', ?, 'kifu', ?), '2026-04-15 12:00:00')",
                {QString("player%1").arg(report % kPlayers), pad});
        }
        store.Run("COMMIT");
    }
    const QByteArray read = Post("OnlineRecord/GetHistoryKifuList", {{"id", "1"}});
    const QByteArray write = Post("GameHistory/InsertGameNormal2", {{"generate_id", "player1"},
                                                                    {"level", "1"},
                                                                    {"result", "0"},
                                                                    {"play_count", "40"},
                                                                    {"play_time", "300"}});
    HubPlayer player(server.hubPort);
    player.CheckAlive();
    Timings reads, writes, checks;
    int refused = 0;
    for (auto _ : state) {
        // Each reader calls again as soon as it has its answer.
        std::vector<std::pair<std::unique_ptr<Exchange>, std::chrono::steady_clock::time_point>> readers;
        const auto call = [&](int reader) {
            return std::pair(std::make_unique<Exchange>(server.port, read, Loopback(5, reader + 1)),
                             std::chrono::steady_clock::now());
        };
        for (int reader = 0; reader < kReaders; ++reader) readers.push_back(call(reader));
        QElapsedTimer load, sinceWrite, sinceCheck;
        load.start();
        sinceWrite.start();
        sinceCheck.start();
        while (load.elapsed() < std::chrono::milliseconds(kLoad).count()) {
            for (int reader = 0; reader < kReaders; ++reader) {
                auto& [exchange, since] = readers[reader];
                if (!exchange->Answer()) continue;
                reads.Add(std::chrono::steady_clock::now() - since);
                readers[reader] = call(reader);
            }
            if (sinceWrite.elapsed() > 1000) {
                sinceWrite.restart();
                writes.Measure([&] {
                    const QByteArray answer = Exchange(server.port, write, Loopback(6, 1)).Await();
                    refused += answer.isEmpty() || !Wire::Unpack<WebReply>(answer).error.isEmpty();
                });
            }
            if (sinceCheck.elapsed() > 100) {
                sinceCheck.restart();
                checks.Measure([&] { player.CheckAlive(); });
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
    }
    reads.Report(state, "read_");
    writes.Report(state, "write_");
    checks.Report(state, "check_alive_");
    state.counters["writes_refused"] = refused;
}
BENCHMARK(AStoreAtItsBound)->Iterations(1)->Unit(benchmark::kMillisecond);

// A spend reported again after a lost reply, in a long history of spends: the server finds the one filed
// before and files it no second time.
void AReportSentAgainInALongHistory(benchmark::State& state) {
    constexpr int kHistory = 200'000;
    constexpr int kCalls = 200;
    ServerProcess server;
    StoreFile store(server);
    {
        store.Run("INSERT INTO users (generate_id) VALUES ('player')");
        store.Run(
            "WITH RECURSIVE spend(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM spend WHERE n < ?) "
            "INSERT INTO reports (action, fields, reported_at) SELECT 'GameHistory/InsertDiamondUse', "
            "json_object('generate_id', 'u' || (n % 1000), 'type_id', '1', 'use_num', '5', 'rest_num', '10', "
            "'use_id', 'spend' || n), '2026-04-15 12:00:00' FROM spend",
            {kHistory});
    }
    const QByteArray again = Post("GameHistory/InsertDiamondUse", {{"generate_id", "player"},
                                                                   {"type_id", "1"},
                                                                   {"use_num", "5"},
                                                                   {"rest_num", "10"},
                                                                   {"use_id", "spend7"}});
    Timings timings;
    for (auto _ : state) {
        for (int call = 0; call < kCalls; ++call)
            timings.Measure([&] { Exchange(server.port, again, Loopback(7, call % 50 + 1)).Await(); });
    }
    timings.Report(state);
    state.counters["filed"] =
        store.Run("SELECT count(*) FROM reports WHERE fields ->> 'use_id' = 'spend7'").toInt();
}
BENCHMARK(AReportSentAgainInALongHistory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
