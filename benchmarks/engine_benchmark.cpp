// The search engine's speed, and how long the player waits for it.

#include <thread>

#include "ai/engine/kestrel_ai.h"
#include "benchmarks/timings.h"
#include "engine/levels.h"
#include "tests/support/engine_positions.h"

namespace {

// A game is sampled at plies 40, 80 and so on up to its startTurn; one whose startTurn is below 40
// gives no sample.
constexpr int kPliesBetweenSamples = 40;

void EngineNodes(benchmark::State& state) {
    Engine::Search search;
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        ForEachPosition([&](Kyokumen& kyokumen, int ply) {
            // Multiples of ten are even, so the side passed here is 0 in each run; an odd stride
            // would bring in side 1 as well.
            if (ply % 10 == 0) nodes += search.Run({InEngine(kyokumen, ply % 2)}, Engine::kLevels[6]).nodes;
        });
    }
    state.counters["nodes"] = benchmark::Counter(nodes, benchmark::Counter::kIsRate);
}
BENCHMARK(EngineNodes)->Iterations(1)->Unit(benchmark::kMillisecond);

// Calls `measure` at every `stride`th ply of the real games, with the top level's player for that position.
void TimeTopLevel(benchmark::State& state, int stride,
                  void (*measure)(Timings&, KestrelAI&, const Kyokumen&)) {
    Timings timings;
    for (auto _ : state) {
        for (const MateGame& game : kMateGames) {
            for (int ply = stride; ply <= game.startTurn; ply += stride) {
                const auto replay = PackedKifu::Validate(game.kifu.substr(0, ply * Te::kTextLength));
                // MLayer is one instance shared by all samples, so it is initialised anew for
                // each, and given the moves before the measurement starts.
                MLayer::Instance().KR_Init();
                KestrelAI player;
                player.Init(ShogiEngine::kStrongestLevel, replay.sengo);
                MLayer::Instance().SetKyokumen(replay.moves);
                measure(timings, player, replay.kyokumen);
            }
        }
    }
    timings.Report(state);
}

void TimeMove(Timings& timings, KestrelAI& player, const Kyokumen& kyokumen) {
    timings.Measure([&] {
        // Think returns while the search still runs, so the end is found by polling, and a figure
        // can be about a millisecond too long.
        for (player.Think(kyokumen); player.IsThinking();)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
}

void TimeSituation(Timings& timings, KestrelAI& player, const Kyokumen&) {
    // Yields instead of sleeping, so that the polling interval does not swamp a short wait.
    timings.Measure([&] {
        while (!player.TryGetSituation(true)) std::this_thread::yield();
    });
}

void TimeLeaving(Timings& timings, KestrelAI& player, const Kyokumen& kyokumen) {
    player.Think(kyokumen);
    // The search gets a tenth of a second to be under way; neither its start nor this pause is
    // measured, only StopThinking.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    timings.Measure([] { MLayer::Instance().StopThinking(); });
}

BENCHMARK_CAPTURE(TimeTopLevel, move, kPliesBetweenSamples, TimeMove)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TimeTopLevel, situation, 1, TimeSituation)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TimeTopLevel, leaving, kPliesBetweenSamples, TimeLeaving)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
