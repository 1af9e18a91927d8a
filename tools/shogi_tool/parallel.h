#pragma once

#include <functional>

// One for each core.
int DefaultThreadCount();

// Calls `job` with 0 to `count` - 1, spread over `threads` threads. The random source is seeded from `seed`
// and the job's number, so that results do not depend on the threads. The first exception stops the work and
// is thrown on.
void RunSeededJobs(int count, int threads, int seed, const std::function<void(int index)>& job);
