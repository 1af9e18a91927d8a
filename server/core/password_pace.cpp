#include "server/core/password_pace.h"

#include <QCryptographicHash>

namespace Server {
namespace {

// No more than this many keys are remembered; the oldest go first.
constexpr qsizetype kMostTrails = 100'000;

}  // namespace

PasswordPace::Wait PasswordPace::After(int failures) {
    if (failures < kFreeFailures) return Wait(0);
    const int doublings = std::min(failures - kFreeFailures, 16);
    return std::min(kFirstWait * (1 << doublings), kLongestWait);
}

PasswordPace::Trail& PasswordPace::TrailOf(const QString& key, Time now) {
    if (trails.size() >= kMostTrails) {
        erase_if(trails, [now](const auto& trail) { return now - trail.value().lastFailure > kMemory; });
        if (trails.size() >= kMostTrails) trails.clear();
    }
    Trail& trail = trails[QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256)];
    if (trail.failures > 0 && now - trail.lastFailure > kMemory) trail = {};
    return trail;
}

PasswordPace::Wait PasswordPace::Book(const QStringList& keys, Time now) {
    Time start = now;
    for (const QString& key : keys) start = std::max(start, TrailOf(key, now).nextCheck);
    // Checks that are booked together follow one another.
    for (const QString& key : keys) {
        Trail& trail = TrailOf(key, now);
        if (trail.failures >= kFreeFailures) trail.nextCheck = start + After(trail.failures);
    }
    return std::chrono::ceil<Wait>(start - now);
}

void PasswordPace::Record(const QStringList& keys, bool matched, Time now) {
    for (const QString& key : keys) {
        Trail& trail = TrailOf(key, now);
        if (matched) {
            // Only the name's: a client that knows one password has not earned more guesses at others.
            if (key == keys.first()) trail = {};
            continue;
        }
        ++trail.failures;
        trail.lastFailure = now;
        trail.nextCheck = std::max(trail.nextCheck, now + After(trail.failures));
    }
}

}  // namespace Server
