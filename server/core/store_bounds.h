#pragma once

#include <QHash>
#include <QHostAddress>
#include <chrono>

#include "platform/http.h"
#include "server/core/database.h"

namespace Server {

// What the clients of one address may add to the store: each call that changes it costs the bytes of its
// form and kCostOfACall, from kBurst bytes that refill at kBytesPerSecond. A call with a user id costs as
// much as one without, so that no stranger stores more than a player.
class StorePace {
public:
    using Time = std::chrono::steady_clock::time_point;

    static constexpr qint64 kBurst = 1 << 20;
    static constexpr qint64 kBytesPerSecond = 16 << 10;
    static constexpr qint64 kCostOfACall = 512;
    // Beyond this many addresses, those that have their whole burst again are forgotten.
    static constexpr qsizetype kMostAddresses = 100'000;

    // Whether a call with a form of `bytes` may change the store; when it may, its cost is taken.
    bool Take(const QHostAddress& peer, qint64 bytes, Time now);

private:
    struct Bucket {
        Time last;
        double bytes = kBurst;
    };
    static double Refilled(const Bucket& bucket, Time now);

    QHash<QHostAddress, Bucket> buckets;
};

// The rows of the store are kept within a bound: ahead of each call, the oldest rows that carry no user id
// (the saves that devices put aside before a restore, and the reports) are deleted until what the call may
// add fits; a call that makes the store grow past the bound all the same, since none of those is left, is
// refused. Backups are never deleted, since a device whose backup has gone wipes itself.
// Whether it has deleted any; `usedBytes` is what the rows take now.
bool MakeRoom(Database& store, qint64 mostBytes, qint64 forBytes, qint64 usedBytes);
// Throws Refusal when the store has grown beyond `mostBytes` since it took `usedBefore`.
void CheckBound(Database& store, qint64 mostBytes, qint64 usedBefore);

// The bytes of a form as it travels, close enough to bound it.
qint64 FormBytes(const Http::Form& form);

}  // namespace Server
