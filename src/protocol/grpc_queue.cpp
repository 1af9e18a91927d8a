/*
 * Carries gRPC completions from a polling thread to the main thread. Poll moves each finished
 * operation into `events` under the mutex and posts one DeliverOne; DeliverUntil takes from the
 * same deque while its caller blocks.
 */
#include "protocol/grpc_queue.h"

#include <grpc/grpc.h>

#include <QCoreApplication>
#include <thread>

#include "platform/log.h"

// Never destroyed: shutting gRPC down would have to wait for every operation that is still out.
GrpcQueue& GrpcQueue::Instance() {
    static GrpcQueue* const instance = new GrpcQueue;
    return *instance;
}

GrpcQueue::GrpcQueue() {
    grpc_init();
    queue = grpc_completion_queue_create_for_next(nullptr);
    qAddPostRoutine([] {
        // Runs when the application object is destroyed. From then on Poll posts nothing, and only
        // DeliverUntil runs what arrives.
        const std::scoped_lock lock(Instance().mutex);
        Instance().eventLoopLives = false;
    });
    std::thread(&GrpcQueue::Poll, this).detach();
}

void GrpcQueue::Poll() {
    for (;;) {
        const grpc_event event =
            grpc_completion_queue_next(queue, gpr_inf_future(GPR_CLOCK_MONOTONIC), nullptr);
        if (event.type != GRPC_OP_COMPLETE) continue;
        const std::scoped_lock lock(mutex);
        // Takes back the ownership that Tag() gave away, so a tag serves one operation only.
        events.push_back(
            {std::unique_ptr<Completion>(static_cast<Completion*>(event.tag)), event.success != 0});
        arrived.notify_one();
        if (eventLoopLives)
            QMetaObject::invokeMethod(
                this, [this] { DeliverOne(false); }, Qt::QueuedConnection);
    }
}

void GrpcQueue::DeliverOne(bool waitForIt) {
    std::unique_lock lock(mutex);
    if (waitForIt) arrived.wait(lock, [this] { return !events.empty(); });
    // DeliverUntil may already have taken the event for which this call was posted.
    if (events.empty()) return;
    const Event event = std::move(events.front());
    events.pop_front();
    // A completion may itself call DeliverUntil, which would deadlock on a held mutex.
    lock.unlock();
    Log::Guarded("the hub's stream", [&] { (*event.completion)(event.succeeded); });
}

void GrpcQueue::DeliverUntil(const bool& done) {
    while (!done) DeliverOne(true);
}
