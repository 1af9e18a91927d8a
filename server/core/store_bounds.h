#pragma once

#include <QHash>
#include <QHostAddress>
#include <chrono>

#include "platform/http.h"
#include "server/core/database.h"

namespace Server {

// What the clients of one address (by AddressKey) may do: each call costs some of a burst that refills at a
// steady rate.
class AddressPace {
public:
    using Time = std::chrono::steady_clock::time_point;

    // Beyond this many addresses, those that have their whole burst again are forgotten.
    static constexpr qsizetype kMostAddresses = 100'000;

    AddressPace(double burst, double perSecond) : burst(burst), perSecond(perSecond) {}

    // Whether a call that costs `cost` may go on; when it may, its cost is taken.
    bool Take(const QHostAddress& peer, double cost, Time now);

private:
    struct Bucket {
        Time last;
        double left;
    };
    double Refilled(const Bucket& bucket, Time now) const;

    const double burst, perSecond;
    QHash<QHostAddress, Bucket> buckets;
};

// What the clients of one address may add to the store: each call that changes it costs the bytes of its
// form and kCostOfACall, from kBurst bytes that refill at kBytesPerSecond. A call with a user id costs as
// much as one without, so that no stranger stores more than a player.
struct StorePace : AddressPace {
    static constexpr qint64 kBurst = 1 << 20;
    static constexpr qint64 kBytesPerSecond = 16 << 10;
    static constexpr qint64 kCostOfACall = 512;

    StorePace() : AddressPace(kBurst, kBytesPerSecond) {}
    bool Take(const QHostAddress& peer, qint64 bytes, Time now) {
        return AddressPace::Take(peer, static_cast<double>(bytes + kCostOfACall), now);
    }
};

// The new users of one address: kBurst at once, then one each kSecondsEach, so that strangers cannot make
// ids without end to store under.
struct RegisterPace : AddressPace {
    static constexpr int kBurst = 10;
    static constexpr int kSecondsEach = 120;

    RegisterPace() : AddressPace(kBurst, 1.0 / kSecondsEach) {}
};

// The rows of the store are kept within a bound: when a call has made the store grow past it, rows that
// matter least go, the oldest first, until what the call added fits: first the saves that devices put aside
// before a restore, the reports and the snapshots of backups that carry no user id, then those of the ids
// that never logged in after they were registered, and for a call that is never refused for want of room
// (`always`) then any put-aside save. A call that makes the store grow past the bound all the same is
// refused, unless it is such a call. A backup is never deleted, since a device whose backup has gone wipes
// itself: it loses its snapshot alone, which the device that holds it uploads again, and until then it cannot
// be restored. Whether it has deleted any; `usedBytes` is what the rows take now.
bool MakeRoom(Database& store, qint64 mostBytes, qint64 forBytes, qint64 usedBytes, bool always = false);
// Throws Refusal when the store has grown beyond `mostBytes` since it took `usedBefore`.
void CheckBound(Database& store, qint64 mostBytes, qint64 usedBefore);

// Makes room in the store for the calls that need it, and remembers when there was none to be had, so that
// no call looks for it again until the store has changed.
class StoreRoom {
public:
    StoreRoom(Database& store, qint64 mostBytes) : mostBytes(mostBytes), store(store) {}

    // As Call::makeRoom.
    bool MakeFor(qint64 usedBefore, qint64 usedNow, bool always, const std::function<void()>& undo);

    const qint64 mostBytes;

private:
    struct NoneFound {
        std::pair<qint64, qint64> generation;
        bool always = false;
    };

    Database& store;
    std::optional<NoneFound> noneFound;
};

// The bytes of a form as it travels, close enough to bound it.
qint64 FormBytes(const Http::Form& form);

}  // namespace Server
