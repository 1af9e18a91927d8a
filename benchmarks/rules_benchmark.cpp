#include <benchmark/benchmark.h>

#include "rules/perft.h"

namespace {

void PerftFromTheStartToDepth5(benchmark::State& state) {
    Kyokumen kyokumen = Kyokumen::Start();
    for (auto _ : state) benchmark::DoNotOptimize(Perft(kyokumen, 0, 5));
}
BENCHMARK(PerftFromTheStartToDepth5)->Unit(benchmark::kMillisecond);

}  // namespace
