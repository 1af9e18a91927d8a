// The hub over loopback, with its clients in the same process.

#include <QCoreApplication>
#include <QTemporaryDir>
#include <random>

#include "benchmarks/timings.h"
#include "online/hub/room_hub_client.h"
#include "server/game_server.h"

using namespace ServiceDefinition;

namespace {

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
        const MoveList moves = position.MakeMoves(Seat());
        const ReproductionAction action =
            game.MoveCount() >= kLongestGame
                ? ReproductionAction{Seat(), CommandType::Resign}
                : ReproductionAction{Seat(), CommandType::Te, moves[random() % moves.size()],
                                     game.MoveCount() + 1};
        client->Call(IRoomHub::Act{member.RoomId, id, 0, action.GetStringFormat()});
    }
    bool IsToMove() const { return started && !game.Loser() && game.SideToMove() == Seat(); }

    const QString id;
    Server::Referee game;
    int comebacks = 0;

private:
    static constexpr int kLongestGame = 120;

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
        Open().Call(IRoomHub::Comeback{id}, [this](const ComebackResult&) {
            AskReady([this](const std::optional<KyokuInit>& init) {
                game = {};
                position = Kyokumen::Start();
                for (const Te& te :
                     PackedKifu::StringToKifu(init.value().ReproductionKyokuData.toStdString()))
                    Apply(te);
                TakeTurn();
            });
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
};

struct Arena {
    Arena(int games, int cutOneIn) {
        for (int number = 0; number < 2 * games; ++number) bots.emplace_back(server, number, cutOneIn);
    }
    static void Await(const std::function<bool()>& condition) {
        while (!condition()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    QTemporaryDir folder;
    Server::GameServer server{{.dataFolder = folder.path()}};
    std::list<Bot> bots;
};

void ActToTheOpponentsOnAct(benchmark::State& state) {
    Arena arena(1, 0);
    Bot *mover = &arena.bots.front(), *other = &arena.bots.back();
    Arena::Await([&] { return mover->IsToMove() || other->IsToMove(); });
    if (other->IsToMove()) std::swap(mover, other);
    Timings timings;
    for (auto _ : state) {
        for (; !mover->game.Loser(); std::swap(mover, other)) {
            timings.Measure([&] {
                mover->Move();
                Arena::Await([&] { return other->IsToMove() || other->game.Loser(); });
            });
            Arena::Await([&] { return !mover->IsToMove(); });
        }
    }
    timings.Report(state);
}
BENCHMARK(ActToTheOpponentsOnAct)->Iterations(1)->Unit(benchmark::kMillisecond);

void AHundredGamesAtOnceWithCuts(benchmark::State& state) {
    Arena arena(100, 20);
    for (auto _ : state)
        Arena::Await([&] {
            return std::ranges::all_of(arena.bots,
                                       [](const Bot& bot) { return bot.game.Loser().has_value(); });
        });
    for (const Bot& bot : arena.bots) {
        const QVariant recorded =
            arena.server.Store().Value("SELECT kifu FROM online_games WHERE generate_id = ?", {bot.id});
        state.counters["agreeing_players"] += recorded == bot.game.PackedMoves();
        state.counters["comebacks"] += bot.comebacks;
    }
}
BENCHMARK(AHundredGamesAtOnceWithCuts)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
