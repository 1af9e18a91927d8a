#pragma once

#include <QString>
#include <vector>

// One reward of an event's box.
struct NewUserEventRewardMaster {
    // Any greater item is the avatar part of that id.
    static constexpr int kCoins = -2, kDensho = -1, kDiamonds = 0;

    int id = 0;
    int event_id = 0;
    int item_id = kDiamonds;
    int item_num = 0;
    QString item_name;  // as reported to the server
};

// One reward of an earlier kind of event, earned by a counted condition. Only the backup still reads these.
struct UserEventRewardMaster {
    int id = 0;
    QString event_name;
    int event_id = 0;
    int event_sub_id = 0;     // which condition
    int event_sub_count = 0;  // the count that earns it
    int item_id = 0;
    int item_num = 0;
    QString item_name;
    QString condition_jp, condition_en, condition_cn;
};

namespace EventRewards {

// A reward's position among those of its event is its index in the stored state of the box.
const std::vector<NewUserEventRewardMaster>& NewUserEventRewardMasterList();
// The first is given for emptying the box, whatever the event.
const std::vector<NewUserEventRewardMaster>& NewUserEventRewardMasterCompleteList();
const std::vector<UserEventRewardMaster>& UserEventRewardMasterList();

}  // namespace EventRewards
