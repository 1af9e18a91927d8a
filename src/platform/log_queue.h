#pragma once

#include <QStringList>
#include <mutex>

#include "platform/log.h"

// Diagnostic lines from other threads, which write nothing to the log themselves: the main thread drains the
// queue once a frame. A line that holds an "@" is an error, written without its markers.
class LogQueue {
public:
    // The run's one queue.
    static LogQueue& Shared();

    void Enqueue(const QString& line);
    void EnqueueError(const QString& line) { Enqueue('@' + line); }
    // Main thread only.
    void Drain();

    // Runs `work` on the calling thread; an exception ends it and is queued as an error.
    bool Guarded(const char* where, auto&& work) {
        return Log::Guarded(where, work, [this](const QString& line) { EnqueueError(line); });
    }

private:
    std::mutex mutex;
    QStringList lines;
};
