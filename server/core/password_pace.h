#pragma once

#include <QHash>
#include <QStringList>
#include <chrono>
#include <list>
#include <optional>

namespace Server {

// Slows down the guessing of passwords. The checks of one key (a backup's name, a client's address) are free
// until a few of them have failed in a row; then each further check waits for longer than the one before,
// up to kLongestWait, which no check waits beyond. Only kMostWaiting checks from one address wait at once;
// the checks of one name are not bounded so, since strangers who hold them would shut out the owner, whose
// check from another address waits no longer than one pace. A success clears the first key; failures that
// lie kMemory back are forgotten. Of more than kMostTrails keys, the longest untouched are forgotten first.
class PasswordPace {
public:
    using Time = std::chrono::steady_clock::time_point;
    using Wait = std::chrono::milliseconds;

    static constexpr int kFreeFailures = 3;
    static constexpr Wait kFirstWait{1000};
    static constexpr Wait kLongestWait{30'000};
    static constexpr std::chrono::minutes kMemory{15};
    static constexpr int kMostWaiting = 4;
    static constexpr qsizetype kMostTrails = 100'000;

    // Books a check of these keys, the backup's name first and the client's address last: how long from `now`
    // it has to wait, or nothing when kMostWaiting checks of the last key wait already. A check that waits
    // ends with Release.
    std::optional<Wait> Book(const QStringList& keys, Time now);
    void Release(const QStringList& keys);
    void Record(const QStringList& keys, bool matched, Time now);

    qsizetype Trails() const { return trails.size(); }

private:
    struct Trail {
        QByteArray key;
        int failures = 0;
        int waiting = 0;
        Time lastFailure, nextCheck;
    };

    static Wait After(int failures);
    Trail& TrailOf(const QString& key, Time now);

    // The most recently touched last. By a hash of the key, so that a long name costs nothing and no name is
    // kept.
    std::list<Trail> order;
    QHash<QByteArray, std::list<Trail>::iterator> trails;
};

}  // namespace Server
