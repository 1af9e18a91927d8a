#pragma once

#include <optional>

#include "persistence/wire/content_records.h"
#include "platform/run_long.h"
#include "tables/event_rewards.h"

// The one event that is running, for the whole run and every screen.
struct CurrentEvent {
    static inline std::optional<UserEventMaster> NowUserEventMaster;
    // The events of the last reply that are on, for this version, in the server's order.
    static inline QList<UserEventMaster> UserEventMasterList;
    // Seconds until its end; the title ends the event once this is below 0.
    static inline double UserEventRestTimer = 1;
    static inline const RunLong fresh{NowUserEventMaster, UserEventMasterList, UserEventRestTimer};

    static bool UserEventNow() { return NowUserEventMaster.has_value(); }
    static void CountDown(double seconds) { UserEventRestTimer -= UserEventNow() ? seconds : 0; }

    // Takes the first event that is on at the server's time, for this version and the interface language, or
    // none. Returns false, and chooses nothing, for a reply without events or without a readable time; an
    // event that is active and whose period cannot be read ends the list there, and nothing is chosen.
    static bool Choose(const BM::UserEventMasterJson& reply);

    // The rewards of its box; empty without an event, and for one that this version has no whole box for.
    static std::vector<NewUserEventRewardMaster> NowUserEventRewardList();
    static QString PeriodText();
};
