#pragma once

#include "platform/date_time.h"
#include "platform/preferences.h"

// An analytics event that is logged at most once per installation: when the game is used again within a
// window after its first use.
class ContinuousMeasurement {
public:
    // The window opens `next` after the first check and lasts `period`. The stored values are named after
    // `saveKey`, or after the event when there is none.
    ContinuousMeasurement(std::chrono::seconds next, std::chrono::seconds period, const QString& eventName,
                          const std::optional<QString>& saveKey = {});

    // Throws std::runtime_error when the stored time is unreadable.
    void Measure() const;
    void Delete() const;

    DateTime FirstTime() const;
    bool IsFinish() const { return isFinish.Get(); }
    static bool IsBetween(DateTime input, DateTime start, DateTime end) {
        return start <= input && input <= end;
    }

private:
    TimeSpan Next, Period;
    QString EventName;
    Preference<QString> firstTime;
    Preference<bool> isFinish;
};
