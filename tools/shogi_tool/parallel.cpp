/*
 * Runs numbered jobs side by side, on threads or in forked processes, seeding Random anew before
 * each one. With processes, RunChild sends the job's text through a pipe, while the parent polls
 * all open pipes, gathers the pieces and checks the exit status once a pipe ends. After a job
 * fails no new ones start, but those already running are finished before the error is thrown.
 */
#include "tools/shogi_tool/parallel.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <iostream>
#include <map>
#include <stdexcept>
#include <vector>

#include "platform/random.h"

// hardware_concurrency may return 0 when the number is unknown.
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
            // Ends the other workers' loops after their current job; the exception waits in this
            // worker's future.
            next = count;
            throw;
        }
    };
    std::vector<std::future<void>> workers;
    for (int thread = 0; thread < threads; ++thread) workers.push_back(std::async(std::launch::async, work));
    // If get throws, the destructors of the other futures still wait for their threads, so `next`
    // and `work` outlive them.
    for (std::future<void>& worker : workers) worker.get();
}

namespace {

struct Child {
    int index;
    pid_t pid;
    std::string output;
};

[[noreturn]] void RunChild(int index, int seed, int output, const std::function<std::string(int)>& job) {
    int status = 1;
    try {
        Random::Seed(JobSeed(seed, index));
        const std::string result = job(index);
        status = 0;
        for (std::size_t written = 0; written < result.size();) {
            // write may take only part of the text, so the loop goes on from where it stopped.
            const ssize_t step = write(output, result.data() + written, result.size() - written);
            if (step <= 0) {
                status = 1;
                break;
            }
            written += step;
        }
    } catch (const std::exception& error) {
        std::cerr << "Job " << index << ": " << error.what() << '\n';
    }
    std::cerr.flush();
    // Skips the static destructors and exit handlers inherited from the parent.
    _exit(status);
}

}  // namespace

void RunSeededProcesses(int count, int processes, int seed, const std::function<std::string(int)>& job,
                        const std::function<void(int, const std::string&)>& done) {
    std::map<int, Child> running;  // by the pipe's end
    int next = 0;
    bool failed = false;
    while (!running.empty() || (next < count && !failed)) {
        for (; !failed && next < count && std::ssize(running) < processes; ++next) {
            int ends[2];
            if (pipe(ends) != 0) throw std::runtime_error("Cannot make a pipe");
            // Text still buffered at the fork would be copied into the child and could be printed
            // twice.
            std::cout.flush();
            std::cerr.flush();
            const pid_t pid = fork();
            if (pid < 0) throw std::runtime_error("Cannot start a process");
            if (pid == 0) {
                close(ends[0]);
                RunChild(next, seed, ends[1], job);
            }
            // While the parent held this end open, read would never report the end of the child's
            // output.
            close(ends[1]);
            running[ends[0]] = {next, pid, {}};
        }
        std::vector<pollfd> waiting;
        for (const auto& [fd, child] : running) waiting.push_back({fd, POLLIN, 0});
        // A signal can interrupt the wait; the next round builds the list anew.
        if (poll(waiting.data(), waiting.size(), -1) < 0) continue;
        for (const pollfd& ready : waiting) {
            if (!ready.revents) continue;
            Child& child = running.at(ready.fd);
            char buffer[4096];
            const ssize_t got = read(ready.fd, buffer, sizeof buffer);
            if (got > 0) {
                child.output.append(buffer, got);
                continue;
            }
            close(ready.fd);
            int status = 0;
            waitpid(child.pid, &status, 0);
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
                done(child.index, child.output);
            } else {
                failed = true;
            }
            // `child` refers into the map, so its entry may go only after the last use.
            running.erase(ready.fd);
        }
    }
    if (failed) throw std::runtime_error("A job failed");
}
