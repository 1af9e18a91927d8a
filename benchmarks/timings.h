#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "tests/support/mate_games.h"

// Collects single timings, where an average would hide the slow ones.
class Timings {
public:
    void Measure(const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        Add(std::chrono::steady_clock::now() - start);
    }
    void Add(std::chrono::steady_clock::duration took) {
        milliseconds.push_back(std::chrono::duration<double, std::milli>(took).count());
    }

    // The counters' names start with `prefix`, for a run that measures more than one thing.
    void Report(benchmark::State& state, const std::string& prefix = "") {
        std::ranges::sort(milliseconds);
        state.counters[prefix + "samples"] = milliseconds.size();
        state.counters[prefix + "median_ms"] = milliseconds.at(milliseconds.size() / 2);
        state.counters[prefix + "p99_ms"] = milliseconds.at(milliseconds.size() * 99 / 100);
        state.counters[prefix + "longest_ms"] = milliseconds.back();
    }

private:
    std::vector<double> milliseconds;
};

// Every position of the six real games.
inline void ForEachPosition(const std::function<void(Kyokumen& kyokumen, int ply)>& visit) {
    for (const MateGame& game : kMateGames) {
        Kyokumen kyokumen = Kyokumen::Start();
        int ply = 0;
        for (const Te& te : PackedKifu::StringToKifu(game.kifu)) {
            visit(kyokumen, ply);
            kyokumen.Move(ply++ % 2, te);
        }
    }
}
