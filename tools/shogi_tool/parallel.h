#pragma once

#include <cstdint>
#include <functional>

inline constexpr int kMostThreads = 256;

// One for each core.
int DefaultThreadCount();

constexpr std::uint64_t JobSeed(int seed, int index) {
    return static_cast<std::uint64_t>(seed) << 32 | index;
}

// Calls `job` with 0 to `count` - 1, spread over `threads` threads. The random source is seeded from `seed`
// and the job's number, so that results do not depend on the threads. The first exception stops the work and
// is thrown on.
void RunSeededJobs(int count, int threads, int seed, const std::function<void(int index)>& job);
