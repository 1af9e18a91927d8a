/*
 * Logs one event when a check falls in a time window counted from the first check. Two stored
 * values carry this from run to run: the time of that first check and the mark that the event is
 * done.
 */
#include "services/analytics/continuous_measurement.h"

#include "platform/clock.h"
#include "platform/sdk/measurement_sdks.h"

ContinuousMeasurement::ContinuousMeasurement(std::chrono::seconds next, std::chrono::seconds period,
                                             const QString& eventName, const std::optional<QString>& saveKey)
    : Next(next),
      Period(period),
      EventName(eventName),
      firstTime{saveKey.value_or(eventName) + ".FirstTime"},
      isFinish{saveKey.value_or(eventName) + ".IsFinish"} {}

DateTime ContinuousMeasurement::FirstTime() const {
    // Nothing is stored yet; Measure takes MinValue as the sign to store the present time.
    if (firstTime.Get().isEmpty()) return DateTime::MinValue();
    const std::optional<DateTime> time = DateTime::TryParse(firstTime.Get());
    if (!time) throw std::runtime_error(firstTime.key.toStdString() + " holds no date");
    return *time;
}

void ContinuousMeasurement::Measure() const {
    if (IsFinish()) return;
    if (FirstTime() == DateTime::MinValue()) {
        firstTime.Set(Clock::Now().ToString());
        (void)Preferences::Flush();  // a mark: a lost one starts the window at the next check
    }
    const DateTime start = FirstTime() + Next;
    // With 8 and 24 hours and a first check at 10:00, this lets through 18:00 that day to 18:00
    // the next, both ends included.
    if (!IsBetween(Clock::Now(), start, start + Period)) return;
    AnalyticsSdk::Instance().LogEvent(EventName);
    isFinish.Set(true);
    (void)Preferences::Flush();  // a mark: a lost one may log the event once more
}

void ContinuousMeasurement::Delete() const {
    firstTime.Delete();
    isFinish.Delete();
}
