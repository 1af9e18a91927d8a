#pragma once

#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

struct grpc_completion_queue;

// The process's one gRPC completion queue. A thread of its own does nothing but wait on it; every completion
// runs in the main thread's event loop, so nothing above this class needs a lock.
class GrpcQueue : QObject {
public:
    using Completion = std::function<void(bool succeeded)>;

    static GrpcQueue& Instance();

    grpc_completion_queue* Handle() const { return queue; }
    // The tag for one operation on the queue.
    static void* Tag(Completion completion) { return new Completion(std::move(completion)); }
    // Runs completions, without the event loop, until one of them has set `done`.
    void DeliverUntil(const bool& done);

private:
    struct Event {
        std::unique_ptr<Completion> completion;
        bool succeeded = false;
    };

    GrpcQueue();
    [[noreturn]] void Poll();
    void DeliverOne(bool waitForIt);

    grpc_completion_queue* queue;
    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<Event> events;
    bool eventLoopLives = true;
};
