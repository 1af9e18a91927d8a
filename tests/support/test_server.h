#pragma once

#include <QHash>

#include "persistence/webapi/web_callbacks.h"
#include "server/game_server.h"
#include "tests/support/fixtures.h"

// The real local server inside the test's process, on a free loopback port and in a temporary folder. The
// open profile and those opened later talk to it, so make it before the Player:
//     TestServer server;
//     Player player;
//     server.Sql().Run("UPDATE general_settings SET int2 = 1 WHERE id = 8");
// An `action` is the end of an address, such as "User/Login".
class TestServer {
public:
    // The server's clock stands still until the test moves `now`.
    explicit TestServer(DateTime startTime = {2026, 4, 15, 12, 0, 0});
    ~TestServer();

    Server::Database& Sql() { return server->Store(); }
    Server::GameServer& Game() { return *server; }
    // Makes a user known without a registration, and returns the id.
    QString AddUser(const QString& id);

    // The seeded event is off until this, since its dialogs would cover the title and the online result.
    void StartEvent() { Sql().Run("UPDATE events SET active = 1"); }

    // Stores a finished online game as the hub would, at `now`, and makes its players known. Where the moves
    // do not end the game, the side to move has resigned.
    //     server.AddOnlineGame("room_1", {.generate_id = id, .name = "Aoi"}, {.generate_id = "ren"},
    //     "7776FU");
    // `away` tells, by side, who had lost the connection when it ended.
    void AddOnlineGame(const QString& playId, const OnlineDto& black, const OnlineDto& white,
                       const QString& moves, std::array<bool, 2> away = {});

    Server::Hub& Hub() { return server->RealtimeHub(); }
    // The side of a player who opens a room.
    int hostSeat = 0;
    // The hub's time passes with the frames.
    bool hubClockRuns = true;
    // What the store's rows may take, and what the process may hold open; Start takes them over.
    qint64 storeBound = Server::GameServer::Options{}.mostStoreBytes;
    int openFiles = Server::GameServer::Options{}.openFiles;

    // While stopped the ports refuse connections, and no other socket can take them. Start keeps the ports
    // and the store.
    void Stop();
    void Start();
    quint16 WebPort() const { return webHold.port; }
    quint16 HubPort() const { return hubHold.port; }

    // From now on the action, or every action, does its work but keeps the reply back. The test's clock then
    // no longer waits for replies: give the others real time with TestClock::AwaitInRealTime.
    void Hang(const QString& action = {});
    int HeldReplies() const { return static_cast<int>(held.size()); }
    // Ends the hanging and sends what was kept back; with an error status the replies are as good as lost.
    void Release(int status = 200);

    // The password checks that the server paces wait from now on until ReleasePaceWaits, however long their
    // waits.
    void HoldPaceWaits() { holdsPaceWaits = true; }
    void ReleasePaceWaits();

    // Answers the action in the server's place, until Restore.
    void AnswerWith(const QString& action, const QByteArray& body, int status = 200);
    void Refuse(const QString& action);  // with an error text
    void Restore(const QString& action) { scripted.remove(action); }

    // The forms posted to the action so far, and one field of the last of them (null when there is none).
    QList<Http::Form> Forms(const QString& action) const { return forms.value(action); }
    QString LastField(const QString& action, const QString& field) const;

    DateTime now;

private:
    void Intercept(Server::WebFront::Request request);

    // A loopback port that it keeps from the moment it is made: bound, so that nothing else on this machine
    // takes it (no other listener, and no connection as its own end), but not listening. Whatever listens on
    // the port beside it must allow the address to be shared, as the server's listeners do.
    struct PortHold {
        PortHold();
        ~PortHold();
        PortHold(const PortHold&) = delete;
        PortHold& operator=(const PortHold&) = delete;
        int socket = -1;
        quint16 port = 0;
    };

    QTemporaryDir folder;
    const PortHold webHold, hubHold;
    QObject lifetime;
    std::unique_ptr<Server::GameServer> server;
    QHash<QString, QList<Http::Form>> forms;
    QHash<QString, std::pair<int, QByteArray>> scripted;
    std::optional<QString> hanging;
    bool holdsPaceWaits = false;
    QList<std::function<void()>> pacedChecks;
    // Goes with the server, and the waits of its checks with it.
    std::unique_ptr<QObject> serverLifetime;
    QList<std::function<void(int status)>> held;
};

// Makes a web call and runs frames until it ends; none when it failed. It must end exactly once.
//     Await<BM::PresentJson>(BM::Present::LoadPresentList, id)
template <typename Reply, typename Call, typename... Arguments>
std::optional<Reply> Await(Call call, const Arguments&... arguments) {
    const auto outcomes = std::make_shared<QList<std::optional<Reply>>>();
    call(arguments..., OnReply<Reply>([outcomes](const Reply& reply) { outcomes->append(reply); }),
         OnFailure([outcomes] { outcomes->append(std::nullopt); }));
    EXPECT_TRUE(outcomes->isEmpty()) << "a callback ran before the call returned";
    EXPECT_TRUE(TestClock::RunUntil([&] { return !outcomes->isEmpty(); }));
    TestClock::RunFrames();
    EXPECT_EQ(outcomes->size(), 1);
    return outcomes->value(0);
}
