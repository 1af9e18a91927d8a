#include "rewards/events/current_event.h"

#include "app/l10n/language.h"
#include "platform/application_extensions.h"
#include "platform/device.h"
#include "rewards/events/event_box_state.h"

namespace {

DateTime TimeOf(const QString& text) { return DateTime::TryParse(text).value_or(DateTime()); }

bool IsOn(const UserEventMaster& event, DateTime now) {
    const int version = BM::ApplicationExtensions::CompareVersion(event.app_ver, Device::AppVersion());
    const bool startReads = event.start_dateTime.isEmpty() || DateTime::TryParse(event.start_dateTime);
    return event.active == 1 && event.language == Language::NowLanguage + 1 &&
           (version == 0 || version == -1) && startReads && TimeOf(event.start_dateTime) < now &&
           now < TimeOf(event.end_dateTime);
}

}  // namespace

bool CurrentEvent::Choose(const BM::UserEventMasterJson& reply) {
    const DateTime now = TimeOf(reply.serverDateTime);
    const auto& events = reply.userEventMasterList;
    if (events.isEmpty() || now == DateTime()) return false;
    NowUserEventMaster.reset();
    const auto event = std::ranges::find_if(events, [now](const auto& row) { return IsOn(row, now); });
    if (event == events.end()) return true;
    NowUserEventMaster = *event;
    UserEventRestTimer = static_cast<float>((TimeOf(event->end_dateTime) - now).TotalSeconds());
    return true;
}

std::vector<NewUserEventRewardMaster> CurrentEvent::NowUserEventRewardList() {
    auto rewards = EventRewards::NewUserEventRewardMasterList();
    std::erase_if(rewards, [](const auto& reward) {
        return !UserEventNow() || reward.event_id != NowUserEventMaster->event_id;
    });
    if (rewards.size() != EventBoxState::kSlots) rewards.clear();
    return rewards;
}

QString CurrentEvent::PeriodText() {
    if (!UserEventNow()) return "";
    const auto written = [](const QString& time) { return TimeOf(time).ToString("yyyy/MM/dd HH:mm"); };
    return written(NowUserEventMaster->start_dateTime) + " ～ " + written(NowUserEventMaster->end_dateTime);
}
