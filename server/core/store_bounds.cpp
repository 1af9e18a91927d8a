/*
 * Limits what clients may add to the store, by rate and by size. AddressPace keeps a bucket per
 * address that refills with time. MakeRoom goes through tiers of expendable rows, oldest first, in
 * small batches; StoreRoom calls it for a call that has already made the store grow and remembers
 * a search that fell short, while CheckBound refuses growth past the bound.
 */
#include "server/core/store_bounds.h"

#include <span>

#include "persistence/wire/refusals.h"
#include "server/core/address_key.h"
#include "server/core/call.h"

namespace Server {
namespace {

// Deleted at once when the store is past its bound.
constexpr int kRowsAtOnce = 16;

// One kind of row that may go to make room: when the oldest of them was stored, and how the oldest few go.
struct Expendable {
    // Both must select by the same condition: a kind whose oldest row is found but whose second
    // statement changes nothing would be chosen again without end.
    Sql oldest, deleteOldest;
};

constexpr Expendable kOwnerless[] = {
    {"SELECT min(saved_at) FROM replaced_saves WHERE generate_id = ''",
     "DELETE FROM replaced_saves WHERE id IN (SELECT id FROM replaced_saves "
     "WHERE generate_id = '' ORDER BY saved_at, id LIMIT ?)"},
    {"SELECT min(reported_at) FROM reports WHERE coalesce(fields ->> 'generate_id', '') = ''",
     "DELETE FROM reports WHERE id IN (SELECT id FROM reports "
     "WHERE coalesce(fields ->> 'generate_id', '') = '' ORDER BY reported_at, id LIMIT ?)"},
    {"SELECT min(updated_at) FROM backups WHERE generate_id = '' AND data != ''",
     "UPDATE backups SET data = '' WHERE id IN (SELECT id FROM backups "
     "WHERE generate_id = '' AND data != '' ORDER BY updated_at, id LIMIT ?)"},
};
// Of the ids that have not logged in since they were registered: those that strangers make and leave.
constexpr Expendable kNeverBack[] = {
    {"SELECT min(saved_at) FROM replaced_saves WHERE generate_id IN "
     "(SELECT generate_id FROM users WHERE logged_in_at IS NULL)",
     "DELETE FROM replaced_saves WHERE id IN (SELECT id FROM replaced_saves WHERE generate_id IN "
     "(SELECT generate_id FROM users WHERE logged_in_at IS NULL) ORDER BY saved_at, id LIMIT ?)"},
    // The ids without their column's affinity, which would keep the index of the reports' senders unused.
    {"SELECT min(reported_at) FROM reports WHERE coalesce(fields ->> 'generate_id', '') IN "
     "(SELECT +generate_id FROM users WHERE logged_in_at IS NULL)",
     "DELETE FROM reports WHERE id IN (SELECT id FROM reports WHERE coalesce(fields ->> 'generate_id', '') "
     "IN "
     "(SELECT +generate_id FROM users WHERE logged_in_at IS NULL) ORDER BY reported_at, id LIMIT ?)"},
    {"SELECT min(updated_at) FROM backups WHERE data != '' AND generate_id IN "
     "(SELECT generate_id FROM users WHERE logged_in_at IS NULL)",
     "UPDATE backups SET data = '' WHERE id IN (SELECT id FROM backups WHERE data != '' AND generate_id IN "
     "(SELECT generate_id FROM users WHERE logged_in_at IS NULL) ORDER BY updated_at, id LIMIT ?)"},
};
constexpr Expendable kAnySave[] = {
    {"SELECT min(saved_at) FROM replaced_saves",
     "DELETE FROM replaced_saves WHERE id IN (SELECT id FROM replaced_saves ORDER BY saved_at, id LIMIT ?)"},
};

// Deletes the oldest few rows of the kind whose oldest is oldest; false when none of them is left.
bool DeleteOldest(Database& store, std::span<const Expendable> kinds) {
    const Expendable* chosen = nullptr;
    QString oldest;
    for (const Expendable& kind : kinds) {
        // min() over no rows is null, which gives an empty text and skips the kind. Times are
        // compared as text, which Database's year-first format keeps in order.
        const QString time = store.Value(kind.oldest).toString();
        if (!time.isEmpty() && (!chosen || time < oldest)) std::tie(chosen, oldest) = std::pair(&kind, time);
    }
    if (!chosen) return false;
    store.Run(chosen->deleteOldest, {kRowsAtOnce});
    return true;
}

}  // namespace

double AddressPace::Refilled(const Bucket& bucket, Time now) const {
    // With a burst of 1,048,576 and 16,384 per second, an empty bucket holds 163,840 after 10 s
    // and is full after 64 s.
    const std::chrono::duration<double> passed = now - bucket.last;
    return std::min(burst, bucket.left + std::max(0.0, passed.count()) * perSecond);
}

bool AddressPace::Take(const QHostAddress& peer, double cost, Time now) {
    if (buckets.size() > kMostAddresses) {
        // A full bucket equals a missing one, so dropping it changes nothing for its address;
        // clearing them all gives each address its whole burst again.
        buckets.removeIf([&](const auto& entry) { return Refilled(entry.value(), now) >= burst; });
        if (buckets.size() > kMostAddresses) buckets.clear();
    }
    const QHostAddress key = AddressKey(peer);
    auto found = buckets.find(key);
    if (found == buckets.end()) found = buckets.insert(key, {now, burst});
    const double refilled = Refilled(*found, now);
    // A refused call costs nothing and leaves the bucket as it was.
    if (refilled < cost) return false;
    *found = {now, refilled - cost};
    return true;
}

bool MakeRoom(Database& store, qint64 mostBytes, qint64 forBytes, qint64 usedBytes, bool always) {
    std::vector<std::span<const Expendable>> tiers{kOwnerless, kNeverBack};
    if (always) tiers.emplace_back(kAnySave);
    bool deleted = false;
    auto tier = tiers.begin();
    for (qint64 used = usedBytes; used + forBytes > mostBytes && tier != tiers.end();) {
        if (DeleteOldest(store, *tier)) {
            deleted = true;
            // Measured anew, since usage counts whole pages: a batch may free none, and then the
            // next one goes.
            used = store.UsedBytes();
        } else {
            ++tier;
        }
    }
    return deleted;
}

bool StoreRoom::MakeFor(qint64 usedBefore, qint64 usedNow, bool always, const std::function<void()>& undo) {
    // With a bound of 100, 95 used before and 103 now, the call added 8, so rows go until at most
    // 92 are used.
    if (usedNow <= mostBytes || usedNow <= usedBefore) return false;
    // A failed search with always set covers one without it, as it tried the same tiers and more,
    // but not the other way round.
    if (noneFound && noneFound->generation == store.Generation() && (noneFound->always || !always))
        return false;
    // Runs before the store is measured again: the call's growth is passed on as added and would
    // otherwise count twice.
    undo();
    const qint64 added = usedNow - usedBefore;
    MakeRoom(store, mostBytes, added, store.UsedBytes(), always);
    noneFound.reset();
    if (store.UsedBytes() + added > mostBytes) noneFound = NoneFound{store.Generation(), always};
    return true;
}

void CheckBound(Database& store, qint64 mostBytes, qint64 usedBefore) {
    const qint64 used = store.UsedBytes();
    // A store already past its bound still accepts a call that does not make it grow.
    if (used > mostBytes && used > usedBefore) throw Refusal(Refusals::kStoreFull);
}

qint64 FormBytes(const Http::Form& form) {
    qint64 bytes = 0;
    // Counts UTF-8 bytes and two more for each field: "id" with the value "7" makes 5.
    for (const auto& [field, value] : form) bytes += field.toUtf8().size() + value.toUtf8().size() + 2;
    return bytes;
}

}  // namespace Server
