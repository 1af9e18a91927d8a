#pragma once

#include <QHash>
#include <QHostAddress>
#include <chrono>
#include <mutex>
#include <optional>

#include "platform/log.h"

namespace Server {

// The lines of the log that clients cause, each naming its client's address. One address (by AddressKey) gets
// at most
// kBurst lines at once and then kLinesPerSecond; the next line that it gets says how many were left out, so
// that no client can flood the log or push out what came before. Safe on any thread.
class AddressLog {
public:
    static constexpr int kBurst = 10;
    static constexpr int kLinesPerSecond = 3;
    // Beyond this many addresses, all are forgotten and start with a full burst.
    static constexpr qsizetype kMostAddresses = 10'000;

    // The line as it is to be written, or none when its address has had its share for now.
    std::optional<QString> Admit(const QHostAddress& peer, const QString& line);
    // Writes it at once when it is admitted.
    void Write(Log::Level level, const QHostAddress& peer, const QString& line);

private:
    using Clock = std::chrono::steady_clock;

    // The lines that may be written at once, refilled at kLinesPerSecond.
    struct Window {
        Clock::time_point last;
        double lines = kBurst;
        int unlogged = 0;
    };
    std::mutex mutex;
    QHash<QHostAddress, Window> windows;
};

}  // namespace Server
