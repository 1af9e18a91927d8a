/*
 * Keeps a trail of failures for each key and turns it into waiting times. Book reserves a slot
 * before a check, Release gives back the place of one that waited, and Record enters the outcome.
 * Trails are found by the SHA-256 of their key; the list holds them in order of use, the table
 * holds iterators into it.
 */
#include "server/core/password_pace.h"

#include <QCryptographicHash>

namespace Server {

PasswordPace::Wait PasswordPace::After(int failures) {
    if (failures < kFreeFailures) return Wait(0);
    // Three failures give 1 s, four 2 s, seven 16 s; eight would give 32 s and are cut to 30 s.
    // The limit on doublings keeps the shift within an int.
    const int doublings = std::min(failures - kFreeFailures, 16);
    return std::min(kFirstWait * (1 << doublings), kLongestWait);
}

PasswordPace::Trail& PasswordPace::TrailOf(const QString& key, Time now) {
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256);
    auto found = trails.find(hash);
    if (found == trails.end()) {
        if (trails.size() >= kMostTrails) {
            trails.remove(order.front().key);
            order.pop_front();
        }
        order.push_back({hash});
        found = trails.insert(hash, std::prev(order.end()));
    } else {
        // Moving the node keeps its iterator valid, so the table needs no update.
        order.splice(order.end(), order, *found);
    }
    Trail& trail = **found;
    // The waiting count stays, since checks already booked are still to be released.
    if (trail.failures > 0 && now - trail.lastFailure > kMemory) trail = {hash, 0, trail.waiting};
    return trail;
}

std::optional<PasswordPace::Wait> PasswordPace::Book(const QStringList& keys, Time now) {
    if (keys.isEmpty()) return Wait(0);
    if (TrailOf(keys.last(), now).waiting >= kMostWaiting) return std::nullopt;
    Time start = now;
    for (const QString& key : keys) start = std::max(start, TrailOf(key, now).nextCheck);
    // Checks that are booked together follow one another, but none waits longer than one pace.
    start = std::min(start, now + kLongestWait);
    for (const QString& key : keys) {
        Trail& trail = TrailOf(key, now);
        // With three failures and the next check due now, bookings made at once wait 0 s, 1 s and
        // 2 s.
        if (trail.failures >= kFreeFailures) trail.nextCheck = start + After(trail.failures);
    }
    const Wait wait = std::chrono::ceil<Wait>(start - now);
    if (wait.count() > 0) ++TrailOf(keys.last(), now).waiting;
    return wait;
}

void PasswordPace::Release(const QStringList& keys) {
    if (keys.isEmpty()) return;
    // Looked up without TrailOf, so that a release neither creates a trail nor counts as a use.
    const auto found =
        trails.constFind(QCryptographicHash::hash(keys.last().toUtf8(), QCryptographicHash::Sha256));
    if (found != trails.cend() && (*found)->waiting > 0) --(*found)->waiting;
}

void PasswordPace::Record(const QStringList& keys, bool matched, Time now) {
    for (const QString& key : keys) {
        Trail& trail = TrailOf(key, now);
        if (matched) {
            // Only the name's: a client that knows one password has not earned more guesses at others.
            if (key == keys.first()) trail = {trail.key, 0, trail.waiting};
            continue;
        }
        ++trail.failures;
        trail.lastFailure = now;
        trail.nextCheck = std::max(trail.nextCheck, now + After(trail.failures));
    }
}

}  // namespace Server
