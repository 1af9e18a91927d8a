#pragma once

#include <cstdint>
#include <functional>
#include <string>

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

// The same, but each job in a process of its own, at most `processes` at once, for players that keep one
// state for the whole run, as the game's engine levels do. A job returns a text, which `done` receives in
// this process as each job ends. A job that throws or dies stops the work, and this throws.
void RunSeededProcesses(int count, int processes, int seed, const std::function<std::string(int index)>& job,
                        const std::function<void(int index, const std::string& result)>& done);
