// The hub over loopback, with its clients in the same process.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <random>
#include <thread>

#include "benchmarks/timings.h"
#include "online/hub/room_hub_client.h"
#include "online/results/resume_sequence.h"
#include "persistence/wire/wire_codec.h"
#include "server/game_server.h"

using namespace ServiceDefinition;

namespace {

// A player's games end after this many moves, by a resignation.
constexpr int kLongestGame = 120;
// The longest that a benchmark waits for its games; one that has not ended by then is reported so.
constexpr double kMostSeconds = 300;
// How soon a bot tries again when the hub has refused its comeback.
constexpr auto kComebackRetry = std::chrono::milliseconds(50);
// The hub's connections for a crowd of devices that all come from loopback, as many as it takes in all.
constexpr int kCrowd = 1024;

// A server whose hub takes the whole crowd, all of it from one address.
Server::GameServer::Options CrowdServer(const QString& folder,
                                        float moveSeconds = Server::GameServer::kMoveSeconds) {
    return {.dataFolder = folder,
            .moveSeconds = moveSeconds,
            .openFiles = Server::WebFront::Limits{}.MostFiles() + 128 + kCrowd,
            .hubConnectionsFromOneAddress = kCrowd};
}

// A random legal move of `seat`, or its resignation once the game is long enough.
QString NextCommand(const Kyokumen& position, int seat, int moveCount, std::mt19937& random) {
    if (moveCount >= kLongestGame) return ReproductionAction{seat, CommandType::Resign}.GetStringFormat();
    const MoveList moves = position.MakeMoves(seat);
    return ReproductionAction{seat, CommandType::Te, moves[random() % moves.size()], moveCount + 1}
        .GetStringFormat();
}

// Makes random moves as soon as it may, and now and then drops its stream and comes back.
class Bot : IRoomHubReceiver {
public:
    Bot(Server::GameServer& server, int number, int cutOneIn)
        : id(QString("bot%1").arg(number)),
          key(QString("key%1").arg(number / 2)),
          cutOneIn(cutOneIn),
          random(number),
          channel(HubChannel::Connect("127.0.0.1", server.RealtimeHub().Port())) {
        server.Store().Run("INSERT INTO users (generate_id) VALUES (?)", {id});
        server.Store().Run("INSERT INTO profiles (generate_id) VALUES (?)", {id});
        Open().Call(IRoomHub::Join{.generateId = id, .friendKey = key},
                    [this](const JoinResult& reply) { member = reply.RoomMember; });
    }

    void Move() {
        client->Call(
            IRoomHub::Act{member.RoomId, id, 0, NextCommand(position, Seat(), game.MoveCount(), random)});
    }
    bool IsToMove() const { return started && !game.Loser() && game.SideToMove() == Seat(); }

    const QString id;
    Server::Referee game;
    int comebacks = 0;

private:
    int Seat() const { return member.GetPlayerIndex(); }
    RoomHubClient& Open() { return client.emplace(*channel, static_cast<IRoomHubReceiver&>(*this)); }
    void AskReady(std::function<void(const std::optional<KyokuInit>&)> replied = {}) {
        client->Call(IRoomHub::Ready{member.RoomId, id, 0, true}, std::move(replied));
    }
    void Apply(const Te& te) {
        const int side = game.SideToMove();
        position.Move(side, game.Play(side, game.MoveCount() + 1, te).value());
    }

    // Only on its own turn, so that the game cannot end without it.
    void TakeTurn() {
        if (cutOneIn == 0 || !IsToMove()) return;
        if (random() % cutOneIn != 0) return Move();
        ++comebacks;
        ComeBack();
    }

    // On a new stream. The hub refuses it while the stream before still holds the seat, as the game's own
    // comeback is refused; it tries again a moment later, as the game does.
    void ComeBack() {
        Open().Call(
            IRoomHub::Comeback{id},
            [this](const ComebackResult&) {
                AskReady([this](const std::optional<KyokuInit>& init) {
                    game = {};
                    position = Kyokumen::Start();
                    for (const Te& te :
                         PackedKifu::StringToKifu(init.value().ReproductionKyokuData.toStdString()))
                        Apply(te);
                    TakeTurn();
                });
            },
            [this](const QString&) {
                QTimer::singleShot(kComebackRetry, &lifetime, [this] { ComeBack(); });
            });
    }

    void OnJoin(const JoinResponse& jr) override {
        if (jr.Members.size() == Define::MemberMax) AskReady();
    }
    void OnAct(const ActResponse& ar) override {
        started = true;
        for (const QString& command : ar.CommandList) {
            ReproductionAction action;
            action.SetStringFormat(command);
            action.commandType == CommandType::Te ? Apply(action.te) : game.Resign(action.playerIndex);
        }
        TakeTurn();
    }
    void OnResult(const ResultResponse&) override {}
    void OnCheckAlive() override {}
    void OnDisconnect() override {}

    const QString key;
    // With 0 it moves only when it is told to.
    const int cutOneIn;
    std::mt19937 random;
    std::shared_ptr<HubChannel> channel;
    std::optional<RoomHubClient> client;
    RoomMember member;
    Kyokumen position = Kyokumen::Start();
    bool started = false;
    // Ends its retries.
    QObject lifetime;
};

struct Arena {
    Arena(int games, int cutOneIn) {
        for (int number = 0; number < 2 * games; ++number) bots.emplace_back(server, number, cutOneIn);
    }
    // Whether it came to pass within kMostSeconds.
    static bool Await(const std::function<bool()>& condition) {
        QElapsedTimer waited;
        waited.start();
        while (!condition()) {
            if (waited.elapsed() > kMostSeconds * 1000) return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        }
        return true;
    }

    QTemporaryDir folder;
    Server::GameServer server{CrowdServer(folder.path())};
    std::list<Bot> bots;
};

void ActToTheOpponentsOnAct(benchmark::State& state) {
    Arena arena(1, 0);
    Bot *mover = &arena.bots.front(), *other = &arena.bots.back();
    if (!Arena::Await([&] { return mover->IsToMove() || other->IsToMove(); }))
        return state.SkipWithError("the game did not start");
    if (other->IsToMove()) std::swap(mover, other);
    Timings timings;
    bool answered = true;
    for (auto _ : state) {
        for (; answered && !mover->game.Loser(); std::swap(mover, other)) {
            timings.Measure([&] {
                mover->Move();
                answered = Arena::Await([&] { return other->IsToMove() || other->game.Loser(); });
            });
            answered = answered && Arena::Await([&] { return !mover->IsToMove(); });
        }
    }
    if (!answered) return state.SkipWithError("a move was not answered");
    timings.Report(state);
}
BENCHMARK(ActToTheOpponentsOnAct)->Iterations(1)->Unit(benchmark::kMillisecond);

void AHundredGamesAtOnceWithCuts(benchmark::State& state) {
    Arena arena(100, 20);
    bool ended = false;
    for (auto _ : state)
        ended = Arena::Await([&] {
            return std::ranges::all_of(arena.bots,
                                       [](const Bot& bot) { return bot.game.Loser().has_value(); });
        });
    int agree = 0, comebacks = 0;
    for (const Bot& bot : arena.bots) {
        const QVariant recorded =
            arena.server.Store().Value("SELECT kifu FROM online_games WHERE generate_id = ?", {bot.id});
        agree += recorded == bot.game.PackedMoves();
        comebacks += bot.comebacks;
    }
    std::printf("agree=%d/%zu comebacks=%d ended=%d\n", agree, arena.bots.size(), comebacks, ended);
    state.counters["agreeing_players"] = agree;
    state.counters["players"] = static_cast<double>(arena.bots.size());
    state.counters["comebacks"] = comebacks;
    state.counters["ended_in_time"] = ended;
}
BENCHMARK(AHundredGamesAtOnceWithCuts)->Iterations(1)->Unit(benchmark::kMillisecond);

// A device that makes random moves at once, and books its game as the game does: the end that it saw, or,
// when it was away, what the server's record of the game says. One in ten is killed once, in a random turn,
// and comes back after a random time, within its clock or past it, or not at all; it then settles when the
// hub has finished its game. An opponent of one killed on the opponent's turn may walk away too.
class Device : IRoomHubReceiver {
public:
    Device(Server::GameServer& server, int number, std::mt19937& chance)
        : id(QString("device%1").arg(number)),
          key(QString("key%1").arg(number / 2)),
          server(server),
          random(number),
          killAt(chance() % 10 == 0 ? 1 + static_cast<int>(chance() % 60) : -1),
          awaySeconds(chance() % 4 == 0 ? -1 : 0.1 * static_cast<int>(chance() % 60)),
          walksAway(chance() % 2 == 0) {
        server.Store().Run("INSERT INTO users (generate_id) VALUES (?)", {id});
        server.Store().Run("INSERT INTO profiles (generate_id) VALUES (?)", {id});
        Connect();
        client->Call(IRoomHub::Join{.generateId = id, .friendKey = key},
                     [this](const JoinResult& reply) { member = reply.RoomMember; });
    }

    // `now` in the hub's seconds.
    void Tick(double now) {
        hubNow = now;
        if (!killedAt || booked || comingBack) return;
        if (awaySeconds >= 0 && now - *killedAt >= awaySeconds) return ComeBack();
        if (awaySeconds < 0 && !server.RealtimeHub().IsPlaying(id)) Settle();
    }

    const QString id;
    Device* opponent = nullptr;
    // As the hub's rows hold it: 0 won, 1 lost, 2 drawn, 3 lost while away.
    std::optional<int> booked;
    bool killed = false;
    bool settledFromTheServer = false;
    bool lostOnTime = false;

private:
    int Seat() const { return member.GetPlayerIndex(); }
    bool IsToMove() const { return started && !game.Loser() && game.SideToMove() == Seat(); }
    void Connect() {
        channel = HubChannel::Connect("127.0.0.1", server.RealtimeHub().Port());
        client.emplace(*channel, static_cast<IRoomHubReceiver&>(*this));
    }
    void Apply(const Te& te) {
        const int side = game.SideToMove();
        position.Move(side, game.Play(side, game.MoveCount() + 1, te).value());
    }

    void TakeTurn() {
        if (booked || killedAt) return;
        if (const std::optional<int> loser = game.Loser()) {
            booked = *loser == Server::Referee::kNoLoser ? OnlineRating::Drawn
                     : *loser == Seat()                  ? OnlineRating::Lost
                                                         : OnlineRating::Won;
            return;
        }
        if (!killed && killAt >= 0 && game.MoveCount() >= killAt) return Kill();
        if (!IsToMove() || standing) return;
        const QString command = NextCommand(position, Seat(), game.MoveCount(), random);
        resigned = command == ReproductionAction{Seat(), CommandType::Resign}.GetStringFormat();
        client->Call(IRoomHub::Act{member.RoomId, id, 0, command});
    }

    // Nothing is said: the process is gone.
    void Kill() {
        killed = true;
        killedAt = hubNow;
        client.reset();
        channel.reset();
        if (!IsToMove() && opponent->walksAway) opponent->standing = true;
    }

    void ComeBack() {
        comingBack = true;
        Connect();
        client->Call(
            IRoomHub::Comeback{id},
            [this](const ComebackResult& reply) {
                if (reply.RoomMember.RoomId.isEmpty()) return Settle();
                client->Call(IRoomHub::Ready{member.RoomId, id, 0, true},
                             [this](const std::optional<KyokuInit>& init) {
                                 if (!init) return Settle();
                                 game = {};
                                 position = Kyokumen::Start();
                                 for (const Te& te :
                                      PackedKifu::StringToKifu(init->ReproductionKyokuData.toStdString()))
                                     Apply(te);
                                 killedAt.reset();
                                 TakeTurn();
                             });
            },
            [this](const QString&) { comingBack = false; });
    }

    // The record call that a device makes when it comes back too late.
    void Settle() {
        const Http::Form form{{"play_id", member.RoomId + Define::SplitId + "1"},
                              {"platform", "0"},
                              {"play_order", QString::number(Seat())}};
        server.Serve(
            {"OnlineRecord/GetOnlineRecordPlayIDOnlyList", form, [this](int, const QByteArray& body) {
                 const auto reply = Wire::Read<OnlineRecordJson>(Wire::Value::Parse(body));
                 const std::optional<OnlineRating::Result> result = ResumeSequence::ServerResult(reply);
                 if (!result) return;
                 settledFromTheServer = true;
                 booked = *result;
             }});
    }

    void OnJoin(const JoinResponse& jr) override {
        if (jr.Members.size() == Define::MemberMax) client->Call(IRoomHub::Ready{member.RoomId, id, 0, true});
    }
    void OnAct(const ActResponse& ar) override {
        started = true;
        for (const QString& command : ar.CommandList) {
            ReproductionAction action;
            action.SetStringFormat(command);
            if (action.commandType == CommandType::Te) Apply(action.te);
            if (action.commandType != CommandType::Resign) continue;
            game.Resign(action.playerIndex);
            // It moves at once, unless it stands or is away: only a clock charged for the hub's own stall
            // runs out on it.
            lostOnTime = action.playerIndex == Seat() && !resigned && !killed && !standing;
        }
        TakeTurn();
    }
    void OnResult(const ResultResponse&) override {}
    void OnCheckAlive() override { client->Call(IRoomHub::CheckAlive{id}); }
    void OnDisconnect() override {}

    const QString key;
    Server::GameServer& server;
    std::mt19937 random;
    // The number of moves after which it is killed; -1 for never.
    const int killAt;
    // Hub seconds until it comes back; -1 for never.
    const double awaySeconds;
    // Stops moving when its opponent is killed while it is to move.
    const bool walksAway;
    bool standing = false;
    std::shared_ptr<HubChannel> channel;
    std::optional<RoomHubClient> client;
    RoomMember member;
    Server::Referee game;
    Kyokumen position = Kyokumen::Start();
    bool started = false;
    bool comingBack = false;
    bool resigned = false;
    std::optional<double> killedAt;
    double hubNow = 0;
};

// Once the games are under way the whole process stands still for longer than a move may take, as a server
// that is stopped would: the hub gives the time back, and no game ends on it.
void AHundredGamesWithKills(benchmark::State& state) {
    constexpr int kGames = 100;
    constexpr double kStallAt = 3, kStallSeconds = 3;
    QTemporaryDir folder;
    Server::GameServer server{CrowdServer(folder.path(), 2)};
    std::mt19937 chance(7);
    std::list<Device> devices;
    for (int number = 0; number < 2 * kGames; ++number) devices.emplace_back(server, number, chance);
    for (auto device = devices.begin(); device != devices.end(); std::advance(device, 2)) {
        device->opponent = &*std::next(device);
        std::next(device)->opponent = &*device;
    }
    const auto allBooked = [&] {
        return std::ranges::all_of(devices, [](const Device& device) { return device.booked.has_value(); });
    };
    bool stalled = false;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        for (double last = 0; !allBooked() && last < kMostSeconds;) {
            QEventLoop wait;
            QTimer::singleShot(10, &wait, &QEventLoop::quit);
            wait.exec();
            if (std::exchange(stalled, stalled || last >= kStallAt) != stalled)
                std::this_thread::sleep_for(std::chrono::duration<double>(kStallSeconds));
            const double now = clock.elapsed() / 1000.0;
            server.RealtimeHub().Tick(now - last);
            last = now;
            for (Device& device : devices) device.Tick(now);
        }
    }
    int agree = 0, killed = 0, settled = 0, lostOnTime = 0;
    for (const Device& device : devices) {
        lostOnTime += device.lostOnTime;
        const QVariant row =
            server.Store().Value("SELECT result FROM online_games WHERE generate_id = ?", {device.id});
        const bool agrees = device.booked && row.isValid() && row.toInt() == *device.booked;
        agree += agrees;
        killed += device.killed;
        settled += device.settledFromTheServer;
        if (!agrees)
            std::printf("disagrees: %s booked %s, the server's row holds %s%s\n", qPrintable(device.id),
                        device.booked ? qPrintable(QString::number(*device.booked)) : "nothing",
                        row.isValid() ? qPrintable(row.toString()) : "no row",
                        device.settledFromTheServer ? " (settled from the server)" : "");
    }
    std::printf("agree=%d/%zu killed=%d settled_from_the_server=%d lost_on_time_in_the_stall=%d\n", agree,
                devices.size(), killed, settled, lostOnTime);
    state.counters["agree"] = agree;
    state.counters["players"] = static_cast<double>(devices.size());
    state.counters["killed"] = killed;
    state.counters["settled_from_the_server"] = settled;
    state.counters["lost_on_time_in_the_stall"] = lostOnTime;
}
BENCHMARK(AHundredGamesWithKills)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
