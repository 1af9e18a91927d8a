#include "tools/shogi_tool/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

#include "platform/random.h"

int DefaultThreadCount() { return std::max(1u, std::thread::hardware_concurrency()); }

void RunSeededJobs(int count, int threads, int seed, const std::function<void(int)>& job) {
    std::atomic<int> next = 0;
    const auto work = [&] {
        try {
            for (int index = next++; index < count; index = next++) {
                Random::Seed(JobSeed(seed, index));
                job(index);
            }
        } catch (...) {
            next = count;
            throw;
        }
    };
    std::vector<std::future<void>> workers;
    for (int thread = 0; thread < threads; ++thread) workers.push_back(std::async(std::launch::async, work));
    for (std::future<void>& worker : workers) worker.get();
}
