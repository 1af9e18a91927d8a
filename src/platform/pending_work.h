#pragma once

#include <atomic>

// Lives while something outside the frame loop is on its way: a reply, a scene's files, a worker's result.
// Whoever drives the clock by hand holds it meanwhile, and a quitting game waits a moment for it.
class PendingWork {
public:
    PendingWork() { ++count; }
    PendingWork(const PendingWork&) : PendingWork() {}
    PendingWork& operator=(const PendingWork&) = default;
    ~PendingWork() { --count; }

    static bool Any() { return count > 0; }

private:
    static inline std::atomic<int> count = 0;
};
