#include "platform/log_queue.h"

LogQueue& LogQueue::Shared() {
    // Never destroyed: a worker may still queue a line while the process exits.
    static auto* const queue = new LogQueue;
    return *queue;
}

void LogQueue::Enqueue(const QString& line) {
    const std::scoped_lock lock(mutex);
    lines.append(line);
}

void LogQueue::Drain() {
    std::unique_lock lock(mutex);
    QStringList taken = std::exchange(lines, {});
    lock.unlock();
    for (QString& line : taken) line.contains('@') ? Log::Error(line.remove('@')) : Log::Info(line);
}
