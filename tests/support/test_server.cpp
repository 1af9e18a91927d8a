/*
 * Runs the game's server inside the test's process and stands between its web front and its
 * answers. Each web request comes to Intercept, which records the form and then lets the server,
 * or a script set by the test, reply, at once or when Release is called. The hub's time moves with
 * the game's frames. The ports and the data folder belong to TestServer and not to the running
 * server, so Stop followed by Start brings it back at the same place with the same data.
 */
#include "tests/support/test_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTimer>
#include <cerrno>
#include <cstring>

#include "kifu/codec/packed_kifu.h"
#include "persistence/wire/wire_codec.h"
#include "platform/frame_loop.h"
#include "server/hub/game_archive.h"

TestServer::TestServer(DateTime startTime) : now(startTime) {
    Start();
    Sql().Run("UPDATE events SET active = 0");
    QObject::connect(&FrameLoop::Instance(), &FrameLoop::frameEnded, &lifetime, [this] {
        // The server may be stopped while frames go on. The hub advances by the frame's own time,
        // so its clocks agree with the game's however slow the machine is.
        if (server && hubClockRuns) Hub().Advance(Clock::UnscaledDeltaTime());
    });
}

TestServer::~TestServer() { TestProfile::UseServer(TestProfile::kClosedPort, TestProfile::kClosedPort); }

// Binds to port 0, for which the system picks a free port, and reads the choice back. The socket
// never listens; it stays bound so that the port is kept while the server is down, and
// SO_REUSEADDR is there so that the server can bind to it as well.
TestServer::PortHold::PortHold() : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int on = 1;
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    if (socket < 0 || setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error(std::string("The test server cannot keep a port: ") + std::strerror(errno));
    port = ntohs(address.sin_port);
}

TestServer::PortHold::~PortHold() { ::close(socket); }

void TestServer::Start() {
    Stop();
    serverLifetime = std::make_unique<QObject>();
    server = std::make_unique<Server::GameServer>(
        Server::GameServer::Options{.dataFolder = folder.path(),
                                    .port = webHold.port,
                                    .hubPort = hubHold.port,
                                    .openFiles = openFiles,
                                    .now = [this] { return now; },
                                    .afterWait =
                                        [this](Server::PasswordPace::Wait wait, std::function<void()> check) {
                                            // Held checks wait for ReleasePaceWaits. The others
                                            // hang on serverLifetime, whose end cancels their
                                            // timers.
                                            if (holdsPaceWaits) return pacedChecks.append(std::move(check));
                                            QTimer::singleShot(wait, serverLifetime.get(), std::move(check));
                                        },
                                    .hostSeat = [this] { return hostSeat; },
                                    .mostStoreBytes = storeBound,
                                    .intercept = std::bind_front(&TestServer::Intercept, this)});
    TestProfile::UseServer(webHold.port, hubHold.port);
}

// Pending checks and timers go before the server, so that none of them runs after it is gone.
void TestServer::Stop() {
    pacedChecks.clear();
    serverLifetime.reset();
    server.reset();
}

void TestServer::ReleasePaceWaits() {
    // Cleared first, so that a wait begun by one of these checks takes its normal time instead of
    // being held again.
    holdsPaceWaits = false;
    for (const auto& check : std::exchange(pacedChecks, {})) check();
}

QString TestServer::AddUser(const QString& id) {
    Sql().Run("INSERT INTO users (generate_id) VALUES (?)", {id});
    return id;
}

// Plays the moves through a Referee and stores the finished game. If they do not decide it, the
// side to move resigns: after eleven moves that is the side due to make the twelfth, and the game
// is stored as 55 seconds long. Moves that fail validation throw.
void TestServer::AddOnlineGame(const QString& playId, const OnlineDto& black, const OnlineDto& white,
                               const QString& moves, std::array<bool, 2> away) {
    constexpr int kSecondsPerMove = 5;
    Sql().Run("INSERT OR IGNORE INTO users (generate_id) VALUES (?), (?)",
              {black.generate_id, white.generate_id});
    const PackedKifu::Replay replay = PackedKifu::Validate(moves.toStdString());
    if (!replay) throw std::invalid_argument(replay.error);
    Server::Referee game;
    for (const Te& te : replay.moves) game.Play(game.SideToMove(), game.MoveCount() + 1, te);
    if (!game.Loser()) game.Resign(game.SideToMove());
    Server::GameArchive::Store(Sql(), playId, {black, white}, game, kSecondsPerMove * game.MoveCount(), now,
                               away);
}

void TestServer::Hang(const QString& action) {
    hanging = action;
    // A held call stays pending, and the test clock would otherwise wait for it.
    TestClock::holdsForPendingWork = false;
}

void TestServer::Release(int status) {
    // Reset before the replies go out, so that a request made in answer to one is not held too.
    hanging.reset();
    for (const auto& send : std::exchange(held, {})) send(status);
    TestClock::holdsForPendingWork = true;
}

void TestServer::AnswerWith(const QString& action, const QByteArray& body, int status) {
    scripted.insert(action, {status, body});
}

void TestServer::Refuse(const QString& action) {
    AnswerWith(action, Wire::Pack(WebReply{"refused by the test"}));
}

QString TestServer::LastField(const QString& action, const QString& field) const {
    // With nothing posted the index is -1, for which QList::value gives an empty form, and the
    // result is an empty string.
    const QList<Http::Form> posted = Forms(action);
    for (const auto& [name, value] : posted.value(posted.size() - 1)) {
        if (name == field) return value;
    }
    return {};
}

void TestServer::Intercept(Server::WebFront::Request request) {
    forms[request.action].append(request.form);
    // An empty action holds all requests. Only the reply is held: the server or the script still
    // handles the request now, and Release later sends that body with its own status.
    if (hanging && (hanging->isEmpty() || *hanging == request.action)) {
        request.respond = [this, respond = request.respond](int, const QByteArray& body) {
            held.append([respond, body](int status) { respond(status, body); });
        };
    }
    if (const auto script = scripted.constFind(request.action); script != scripted.cend()) {
        return request.respond(script->first, script->second);
    }
    server->Serve(request);
}
