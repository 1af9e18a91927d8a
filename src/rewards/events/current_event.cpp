/*
 * Picks the running event out of the server's reply and answers questions about it from shared
 * static state. Choose() filters the rows by activity, period and version, then takes the first in
 * the player's language and sets the countdown. The reward list and the period text depend on that
 * choice, and are empty without one.
 */
#include "rewards/events/current_event.h"

#include "app/l10n/language.h"
#include "platform/application_extensions.h"
#include "platform/device.h"
#include "platform/log.h"
#include "rewards/events/event_box_state.h"

namespace {

// The event's version goes first in the comparison: results 0 and -1 are accepted, 1 is not.
bool IsForThisVersion(const UserEventMaster& event) {
    const int version = BM::ApplicationExtensions::CompareVersion(event.app_ver, Device::AppVersion());
    return version == 0 || version == -1;
}

}  // namespace

bool CurrentEvent::Choose(const BM::UserEventMasterJson& reply) {
    const auto& events = reply.userEventMasterList;
    if (events.isEmpty()) return false;
    const std::optional<DateTime> now = DateTime::TryParse(reply.serverDateTime);
    if (!now) {
        Log::Error("The server's time of the events cannot be read: " + reply.serverDateTime);
        return false;
    }
    if (*now == DateTime()) return false;

    // Cleared only after the checks above, so a reply that fails them leaves the earlier event and
    // list as they were.
    UserEventMasterList.clear();
    for (const UserEventMaster& event : events) {
        if (event.active != 1) continue;
        const std::optional<DateTime> start = event.StartDateTime(), end = event.EndDateTime();
        if (!start || !end) {
            Log::Error(QString("The period of event %1 cannot be read: %2 - %3")
                           .arg(event.event_id)
                           .arg(event.start_dateTime, event.end_dateTime));
            return false;
        }
        // Both ends are exclusive: an event is not yet on at the very second of its start.
        if (*start < *now && *now < *end && IsForThisVersion(event)) UserEventMasterList.append(event);
    }

    NowUserEventMaster.reset();
    const auto event = std::ranges::find_if(UserEventMasterList, [](const UserEventMaster& row) {
        // The rows number languages one higher than the app does, so `NowLanguage` 0 matches rows
        // with 1.
        return row.language == Language::NowLanguage + 1;
    });
    // The reply was usable, so this is a success even though no event is on.
    if (event == UserEventMasterList.end()) return true;
    NowUserEventMaster = *event;
    UserEventRestTimer = static_cast<float>((*event->EndDateTime() - *now).TotalSeconds());
    return true;
}

std::vector<NewUserEventRewardMaster> CurrentEvent::NowUserEventRewardList() {
    auto rewards = EventRewards::NewUserEventRewardMasterList();
    std::erase_if(rewards, [](const auto& reward) {
        return !UserEventNow() || reward.event_id != NowUserEventMaster->event_id;
    });
    // A box needs exactly one reward for each slot; 24 rows give an empty list rather than a
    // partial box.
    if (rewards.size() != EventBoxState::kSlots) rewards.clear();
    return rewards;
}

QString CurrentEvent::PeriodText() {
    if (!UserEventNow()) return "";
    const auto written = [](std::optional<DateTime> time) {
        return time.value_or(DateTime()).ToString("yyyy/MM/dd HH:mm");
    };
    return written(NowUserEventMaster->StartDateTime()) + " ～ " + written(NowUserEventMaster->EndDateTime());
}
