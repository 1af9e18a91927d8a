// What runs on the main thread during a game: a slow frame here is a stutter on the screen.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "ai/ai2.h"
#include "platform/random.h"
#include "tests/support/mate_games.h"

namespace {

// Collects single timings, where an average would hide the slow ones.
class Timings {
public:
    void Measure(const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    void Report(benchmark::State& state) {
        std::ranges::sort(milliseconds);
        state.counters["samples"] = milliseconds.size();
        state.counters["median_ms"] = milliseconds.at(milliseconds.size() / 2);
        state.counters["longest_ms"] = milliseconds.back();
    }

private:
    std::vector<double> milliseconds;
};

void ForEachPosition(const std::function<void(Kyokumen& kyokumen, int ply)>& visit) {
    for (const MateGame& game : kMateGames) {
        Kyokumen kyokumen = Kyokumen::Start();
        int ply = 0;
        for (const Te& te : PackedKifu::StringToKifu(game.kifu)) {
            visit(kyokumen, ply);
            kyokumen.Move(ply++ % 2, te);
        }
    }
}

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
