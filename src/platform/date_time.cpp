/*
 * Stores a date and time as one span since the start of year 1 and derives the calendar fields
 * from it. The constructor and TryParse share the check in Exists, but one throws where the other
 * returns nothing. Arithmetic is clamped to the years 1 to 9999 instead of failing.
 */
#include "platform/date_time.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace chrono = std::chrono;

namespace {

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kZeroDay = chrono::year(1) / 1 / 1;
// The end is exclusive: this is the first tick of year 10000, so the last valid moment lies one
// tick before it.
constexpr TimeSpan::Ticks kWholeRange = chrono::sys_days(chrono::year(kLastYear + 1) / 1 / 1) - kZeroDay;

bool Exists(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int first, int last) { return first <= value && value <= last; };
    // The order matters: DaysInMonth is reached only with a year and month already found valid.
    return within(year, 1, kLastYear) && within(month, 1, 12) &&
           within(day, 1, DateTime::DaysInMonth(year, month)) && within(hour, 0, 23) &&
           within(minute, 0, 59) && within(second, 0, 59);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // NaN passes through a clamp unchanged and has no tick count to convert to, so it becomes a
    // zero span.
    if (std::isnan(seconds)) return {};
    const double limit = TimeSpan(kWholeRange).TotalSeconds();
    // Clamping before the conversion keeps huge or infinite values from overflowing the ticks.
    return TimeSpan(chrono::round<Ticks>(chrono::duration<double>(std::clamp(seconds, -limit, limit))));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!Exists(year, month, day, hour, minute, second)) throw std::out_of_range("no such date or time");
    sinceZero = TimeSpan(chrono::sys_days(chrono::year(year) / month / day) - kZeroDay + chrono::hours(hour) +
                         chrono::minutes(minute) + chrono::seconds(second));
}

int DateTime::DaysInMonth(int year, int month) {
    // The calendar's last day accounts for leap years: 29 for February 2024, 28 for 2023.
    return static_cast<int>(unsigned((chrono::year(year) / month / chrono::last).day()));
}

std::optional<DateTime> DateTime::TryParse(const QString& text) {
    // Takes year/month/day or month/day/year, so "3/5/2024" is 5 March. The time is optional, and
    // so are its seconds. A zone suffix is accepted but not captured: "2024-03-05T10:00+09:00"
    // reads as 10:00.
    static const QRegularExpression form(
        R"(^\s*(?:(?<y>\d{4})[/-](?<M>\d\d?)[/-](?<d>\d\d?)|(?<M2>\d\d?)/(?<d2>\d\d?)/(?<y2>\d{4})))"
        R"((?:[ T](?<H>\d\d?):(?<m>\d\d)(?::(?<s>\d\d)(?<f>\.\d+)?)?(?:Z|[+-]\d\d:?\d\d)?)?\s*$)");
    const auto match = form.match(text);
    if (!match.hasMatch()) return std::nullopt;
    // A group that did not take part is empty and reads as 0, so a date without a time means
    // midnight.
    const auto number = [&](const QString& name) { return match.captured(name).toInt(); };
    // Only one of the two date forms has matched; the other's groups read as 0.
    const int year = number("y") + number("y2"), month = number("M") + number("M2");
    const int day = number("d") + number("d2"), hour = number("H"), minute = number("m"),
              second = number("s");
    // The pattern checks only digits, so "2024-02-30" gets this far; testing here keeps the
    // constructor from throwing.
    if (!Exists(year, month, day, hour, minute, second)) return std::nullopt;
    // The fraction is captured with its point, so ".25" adds a quarter of a second.
    return DateTime(year, month, day, hour, minute, second).AddSeconds(match.captured("f").toDouble());
}

chrono::year_month_day DateTime::Calendar() const { return kZeroDay + chrono::days(sinceZero.Days()); }
int DateTime::Year() const { return int(Calendar().year()); }
int DateTime::Month() const { return static_cast<int>(unsigned(Calendar().month())); }
int DateTime::Day() const { return static_cast<int>(unsigned(Calendar().day())); }
DateTime DateTime::Date() const { return DateTime() + TimeSpan(chrono::days(sinceZero.Days())); }

DateTime DateTime::AddMonths(int months) const {
    // Months are counted from year 0, which makes 12 January of year 1. January 2024 plus 1 is
    // 24289, which splits into year 2024 and month 2.
    const int index = std::clamp(Year() * 12 + Month() - 1 + months, 12, kLastYear * 12 + 11);
    const int year = index / 12, month = index % 12 + 1;
    // The day is cut to the length of the new month, so 31 January 2024 plus one month is 29
    // February. The time of day is added back.
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + (*this - Date());
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    // A sum outside the range stops at the first or last valid tick.
    sum.sinceZero = std::clamp(sinceZero + span, TimeSpan(), TimeSpan(kWholeRange - TimeSpan::Ticks(1)));
    return sum;
}

QString DateTime::ToString(const QString& pattern) const {
    // Longer fields must come before their short forms, or "M" would replace each half of "MM".
    // The inserted values are digits, so later fields cannot match them.
    const std::pair<QLatin1String, int> fields[] = {
        {QLatin1String("yyyy"), Year()}, {QLatin1String("MM"), Month()},  {QLatin1String("M"), Month()},
        {QLatin1String("dd"), Day()},    {QLatin1String("d"), Day()},     {QLatin1String("HH"), Hour()},
        {QLatin1String("H"), Hour()},    {QLatin1String("mm"), Minute()}, {QLatin1String("ss"), Second()}};
    QString text = pattern;
    for (const auto& [field, value] : fields) {
        // Padding goes up to the field's length and never cuts: March is "03" for "MM" and "3" for
        // "M", while October is "10" for both.
        text.replace(field, QString::number(value).rightJustified(field.size(), '0'));
    }
    return text;
}
