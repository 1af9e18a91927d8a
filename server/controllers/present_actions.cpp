#include "persistence/wire/content_records.h"
#include "server/core/actions.h"

namespace Server {
namespace {

constexpr int kHistoryLength = 100;

BM::PresentJson LoadPresentList(const Call& call) {
    return {.presentList = call.db.Select<BM::PresentDto>(
                "SELECT id, item_id, count, description, starts_at, ends_at FROM presents "
                "WHERE generate_id = ? AND received_at IS NULL AND ? BETWEEN starts_at AND ends_at ORDER BY "
                "id DESC",
                {call.UserId("generateId"), call.now})};
}

// The game shows `start` as the time of receipt.
BM::PresentJson LoadPresentHistoryList(const Call& call) {
    return {
        .presentList = call.db.Select<BM::PresentDto>(
            "SELECT id, item_id, count, description, received_at, ends_at FROM presents "
            "WHERE generate_id = ? AND received_at IS NOT NULL ORDER BY received_at DESC, id DESC LIMIT ?",
            {call.UserId("generateId"), kHistoryLength})};
}

// The game credits every present that it asked for, so one that is not the user's to take refuses them all.
void GetPresent(const Call& call) {
    const QList<int> ids = call.Ints("presentId", ',');
    const int claimed = call.db.Run(
        "UPDATE presents SET received_at = ? WHERE id IN (SELECT value FROM json_each(?)) "
        "AND generate_id = ? AND received_at IS NULL AND ? BETWEEN starts_at AND ends_at",
        {call.now, ids, call.UserId("generateId"), call.now});
    if (ids.isEmpty() || claimed != ids.size()) throw Refusal("no such present is waiting");
}

const Actions actions{{"Present/LoadPresentList", LoadPresentList},
                      {"Present/LoadPresentHistoryList", LoadPresentHistoryList},
                      {"Present/GetPresent", GetPresent}};

}  // namespace
}  // namespace Server
