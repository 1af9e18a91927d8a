/*
 * Limits how many log lines each client address can cause. Write asks Admit, which keeps a
 * refilling allowance for each address under the mutex, and logs what it returns after the lock is
 * released.
 */
#include "server/core/address_log.h"

#include "server/core/address_key.h"

namespace Server {

std::optional<QString> AddressLog::Admit(const QHostAddress& peer, const QString& line) {
    const std::scoped_lock lock(mutex);
    if (windows.size() > kMostAddresses) windows.clear();
    const auto now = Clock::now();
    const QHostAddress key = AddressKey(peer);
    auto found = windows.find(key);
    if (found == windows.end()) found = windows.insert(key, {now});
    Window& window = *found;
    const std::chrono::duration<double> passed = now - window.last;
    window.last = now;
    // Fractions are kept, so frequent calls lose no refill: with 0.4 left, half a second adds 1.5
    // and makes 1.9; one line is admitted and 0.9 stays. A long silence gives no more than kBurst.
    window.lines = std::min<double>(kBurst, window.lines + passed.count() * kLinesPerSecond);
    if (window.lines < 1) {
        ++window.unlogged;
        return std::nullopt;
    }
    window.lines -= 1;
    QString admitted = line;
    if (window.unlogged > 0) admitted += QString(" (and %1 lines from it not logged)").arg(window.unlogged);
    window.unlogged = 0;
    return admitted;
}

void AddressLog::Write(Log::Level level, const QHostAddress& peer, const QString& line) {
    const auto admitted = Admit(peer, line);
    if (!admitted) return;
    switch (level) {
        case Log::Level::Info: return Log::Info(*admitted);
        case Log::Level::Warning: return Log::Warning(*admitted);
        case Log::Level::Error: return Log::Error(*admitted);
    }
}

}  // namespace Server
