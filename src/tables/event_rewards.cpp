/*
 * Serves three reward lists, each read from its table on the first call and kept from then on. Two
 * of them are parts of the same table, told apart by ReadRewards.
 */
#include "tables/event_rewards.h"

#include "platform/assets.h"

namespace {

std::vector<NewUserEventRewardMaster> ReadRewards(const QString& place) {
    std::vector<NewUserEventRewardMaster> rewards;
    for (const QStringList& row : Assets::ReadTable("tables/event_rewards.tsv")) {
        // Column 5 only picks the list and is not stored. Rows keep their table order, on which a
        // reward's position within its event depends.
        if (row[5] == place)
            rewards.push_back({row[0].toInt(), row[1].toInt(), row[2].toInt(), row[3].toInt(), row[4]});
    }
    return rewards;
}

}  // namespace

const std::vector<NewUserEventRewardMaster>& EventRewards::NewUserEventRewardMasterList() {
    static const auto rewards = ReadRewards("box");
    return rewards;
}

const std::vector<NewUserEventRewardMaster>& EventRewards::NewUserEventRewardMasterCompleteList() {
    static const auto rewards = ReadRewards("completion");
    return rewards;
}

const std::vector<UserEventRewardMaster>& EventRewards::UserEventRewardMasterList() {
    // The lambda runs once, when the static is first initialised; later calls return the same
    // list.
    static const auto rewards = [] {
        std::vector<UserEventRewardMaster> list;
        for (const QStringList& row : Assets::ReadTable("tables/event_conditions.tsv")) {
            const auto number = [&](int column) { return row[column].toInt(); };
            list.push_back({number(0), row[1], number(2), number(3), number(4), number(5), number(6), row[7],
                            row[8], row[9], row[10]});
        }
        return list;
    }();
    return rewards;
}
