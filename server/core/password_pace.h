#pragma once

#include <QHash>
#include <QStringList>
#include <chrono>

namespace Server {

// Slows down the guessing of passwords. The checks of one key (a backup's name, a client's address) are free
// until a few of them have failed in a row; then each further check waits for longer than the one before,
// up to kLongestWait. A success clears the first key; failures that lie kMemory back are forgotten.
class PasswordPace {
public:
    using Time = std::chrono::steady_clock::time_point;
    using Wait = std::chrono::milliseconds;

    static constexpr int kFreeFailures = 3;
    static constexpr Wait kFirstWait{1000};
    static constexpr Wait kLongestWait{30'000};
    static constexpr std::chrono::minutes kMemory{15};

    // Books a check of these keys, the backup's name first: how long from `now` it has to wait.
    Wait Book(const QStringList& keys, Time now);
    void Record(const QStringList& keys, bool matched, Time now);

private:
    struct Trail {
        int failures = 0;
        Time lastFailure, nextCheck;
    };

    static Wait After(int failures);
    Trail& TrailOf(const QString& key, Time now);

    // By a hash of the key, so that a long name costs nothing and no name is kept.
    QHash<QByteArray, Trail> trails;
};

}  // namespace Server
