#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "persistence/storage/save_data.h"

namespace {

// A best time for every mate problem, as after a restore.
void WriteAndFlush5100Keys(benchmark::State& state) {
    const QTemporaryDir folder;
    Preferences::Open(folder.filePath("preferences.json"));
    for (auto _ : state) {
        Preferences::DeleteAll();
        for (int stage = 1; stage <= 5100; ++stage) SaveData::BestScoreRecord(stage, 60);
        benchmark::DoNotOptimize(Preferences::Flush());
    }
    Preferences::Close();
}
BENCHMARK(WriteAndFlush5100Keys)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
