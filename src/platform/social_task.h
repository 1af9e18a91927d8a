#pragma once

#include <QString>
#include <functional>

// Hands work from any thread to the main loop, which runs it in its next frame in the order of queuing. An
// action that throws is logged and the others still run.
class SocialTask {
public:
    // An empty action or text is ignored.
    static void Run(std::function<void()> action);
    static void Log(const QString& text);
    static void LogError(const QString& text);

    // Makes the queue exist now instead of at its first use, which must be on the main thread.
    static void Init();
};
