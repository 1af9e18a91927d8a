// What runs on the main thread during a game: a slow frame here is a stutter on the screen.

#include <benchmark/benchmark.h>

#include "ai/ai2.h"
#include "benchmarks/timings.h"
#include "platform/random.h"

namespace {

template <typename Solver>
void ProveMatesInFive(benchmark::State& state) {
    Timings timings;
    for (auto _ : state) {
        ForEachPosition([&](Kyokumen& kyokumen, int ply) {
            if (CheckmateExplorer().ComputeCheckmate(ply % 2, kyokumen, 5) != 5) return;
            timings.Measure(
                [&] { benchmark::DoNotOptimize(Solver().ComputeCheckmate(ply % 2, kyokumen, 5)); });
        });
    }
    timings.Report(state);
}
BENCHMARK(ProveMatesInFive<PNSSolver>)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ProveMatesInFive<CheckmateExplorer>)->Iterations(1)->Unit(benchmark::kMillisecond);

void ThinkingFramesOfCpu(benchmark::State& state) {
    Random::Seed(1);
    Timings frames;
    for (auto _ : state) {
        ForEachPosition([&](Kyokumen& kyokumen, int ply) {
            AI2 player;
            player.Init(state.range(0) - 1, ply % 2);
            player.GetFullGameTurn = [ply] { return ply; };
            frames.Measure([&] { player.Think(kyokumen); });
            while (player.GetProgressRate() < 100) frames.Measure([&] { player.Step(); });
        });
    }
    frames.Report(state);
}
BENCHMARK(ThinkingFramesOfCpu)->DenseRange(4, AI2::kLevelCount)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
