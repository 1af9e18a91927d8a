#include "server/core/store_bounds.h"

#include "server/core/call.h"

namespace Server {
namespace {

// Deleted at once when the store is past its bound.
constexpr int kRowsAtOnce = 16;

qint64 UsedBytes(Database& store) {
    return store
        .Value(
            "SELECT page_size * (page_count - freelist_count) FROM pragma_page_size, "
            "pragma_page_count, pragma_freelist_count")
        .toLongLong();
}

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

void KeepWithin(Database& store, qint64 mostBytes) {
    while (UsedBytes(store) > mostBytes) {
        // The older of the oldest put-aside save and the oldest report without an owner.
        const QString save =
            store.Value("SELECT min(saved_at) FROM replaced_saves WHERE generate_id = ''").toString();
        const QString report =
            store
                .Value(
                    "SELECT min(reported_at) FROM reports WHERE coalesce(fields ->> 'generate_id', '') = ''")
                .toString();
        if (save.isEmpty() && report.isEmpty()) throw Refusal("the store is full");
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
}

qint64 FormBytes(const Http::Form& form) {
    qint64 bytes = 0;
    for (const auto& [field, value] : form) bytes += field.toUtf8().size() + value.toUtf8().size() + 2;
    return bytes;
}

}  // namespace Server
