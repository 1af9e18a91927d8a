#include "server/core/store_bounds.h"

#include "server/core/call.h"

namespace Server {
namespace {

// Deleted at once when the store is past its bound.
constexpr int kRowsAtOnce = 16;

}  // namespace

double StorePace::Refilled(const Bucket& bucket, Time now) {
    const std::chrono::duration<double> passed = now - bucket.last;
    return std::min<double>(kBurst, bucket.bytes + std::max(0.0, passed.count()) * kBytesPerSecond);
}

bool StorePace::Take(const QHostAddress& peer, qint64 bytes, Time now) {
    if (buckets.size() > kMostAddresses) {
        buckets.removeIf([now](const auto& entry) { return Refilled(entry.value(), now) >= kBurst; });
        if (buckets.size() > kMostAddresses) buckets.clear();
    }
    auto found = buckets.find(peer);
    if (found == buckets.end()) found = buckets.insert(peer, {now});
    const double refilled = Refilled(*found, now);
    const qint64 cost = bytes + kCostOfACall;
    if (refilled < cost) return false;
    *found = {now, refilled - static_cast<double>(cost)};
    return true;
}

bool MakeRoom(Database& store, qint64 mostBytes, qint64 forBytes, qint64 usedBytes) {
    bool deleted = false;
    for (qint64 used = usedBytes; used + forBytes > mostBytes; used = store.UsedBytes()) {
        // The older of the oldest put-aside save and the oldest report without an owner.
        const QString save =
            store.Value("SELECT min(saved_at) FROM replaced_saves WHERE generate_id = ''").toString();
        const QString report = store
                                   .Value(
                                       "SELECT min(reported_at) FROM reports "
                                       "WHERE coalesce(fields ->> 'generate_id', '') = ''")
                                   .toString();
        if (save.isEmpty() && report.isEmpty()) break;
        deleted = true;
        if (!save.isEmpty() && (report.isEmpty() || save <= report)) {
            store.Run(
                "DELETE FROM replaced_saves WHERE id IN (SELECT id FROM replaced_saves "
                "WHERE generate_id = '' ORDER BY saved_at, id LIMIT ?)",
                {kRowsAtOnce});
        } else {
            store.Run(
                "DELETE FROM reports WHERE id IN (SELECT id FROM reports "
                "WHERE coalesce(fields ->> 'generate_id', '') = '' ORDER BY reported_at, id LIMIT ?)",
                {kRowsAtOnce});
        }
    }
    return deleted;
}

void CheckBound(Database& store, qint64 mostBytes, qint64 usedBefore) {
    const qint64 used = store.UsedBytes();
    if (used > mostBytes && used > usedBefore) throw Refusal("the store is full");
}

qint64 FormBytes(const Http::Form& form) {
    qint64 bytes = 0;
    for (const auto& [field, value] : form) bytes += field.toUtf8().size() + value.toUtf8().size() + 2;
    return bytes;
}

}  // namespace Server
