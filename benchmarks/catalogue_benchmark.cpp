// The mate problems are read in one step at start-up, and stay in memory.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "tsume/catalogue/stage_manager.h"

namespace {

double HeapMegabytes() { return (mallinfo2().uordblks + mallinfo2().hblkhd) / 1e6; }

void LoadCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        const double before = HeapMegabytes();
        const StageManager stages;
        state.counters["held_MB"] = HeapMegabytes() - before;
    }
}
BENCHMARK(LoadCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
