/*
 * Formats durations by building the longer forms on Minutes, with each input passed through Span,
 * which turns negatives to zero.
 */
#include "app/l10n/time_text.h"

#include "app/l10n/localization.h"
#include "platform/date_time.h"

namespace {

TimeSpan Span(double seconds) { return TimeSpan::FromSeconds(std::max(seconds, 0.0)); }
QString TwoDigits(int number) { return QString::number(number).rightJustified(2, '0'); }

}  // namespace

QString TimeText::Minutes(double seconds) {
    return TwoDigits(Span(seconds).Minutes()) + ':' + TwoDigits(Span(seconds).Seconds());
}

QString TimeText::Hours(double seconds) {
    return TwoDigits(static_cast<int>(Span(seconds).TotalHours())) + ':' + Minutes(seconds);
}

QString TimeText::GetTimeString(double time, bool result) {
    // A result of 0.4 s becomes 1.0 and reads 00:01, not 00:00.
    if (result) time = std::max(time, 1.0);
    return Span(time).TotalHours() < 1 ? Minutes(time) : Hours(time);
}

QString TimeText::Countdown(double seconds) {
    const TimeSpan left = Span(seconds);
    if (left.TotalHours() < 1) return Minutes(seconds);
    // left.Hours() leaves out full days: 93784 seconds give one day and 02:03:04, where
    // Hours(seconds) gives 26:03:04.
    const QString clock = TwoDigits(left.Hours()) + ':' + Minutes(seconds);
    return left.Days() < 1 ? clock : Localization::GetText("time.days").arg(left.Days()) + ' ' + clock;
}
