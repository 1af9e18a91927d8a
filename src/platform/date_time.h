#pragma once

#include <QString>
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>

// A length of time, exact to 100 ns.
class TimeSpan {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(Ticks ticks) : ticks(ticks) {}
    // Saturates at ten thousand years either way; not-a-number is zero.
    static TimeSpan FromSeconds(double seconds);

    double TotalSeconds() const { return std::chrono::duration<double>(ticks).count(); }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalMinutes() / 60; }

    // The components that a clock face shows, cut towards zero.
    int Days() const { return static_cast<int>(ticks / std::chrono::days(1)); }
    int Hours() const { return static_cast<int>(ticks / std::chrono::hours(1) % 24); }
    int Minutes() const { return static_cast<int>(ticks / std::chrono::minutes(1) % 60); }
    int Seconds() const { return static_cast<int>(ticks / std::chrono::seconds(1) % 60); }

    auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }

private:
    Ticks ticks{};
};

// A date and time without a zone, from year 1 to 9999; arithmetic stops at those ends. The default value is
// the zero date-time, 0001/01/01 00:00:00. Its texts are the same in every locale.
class DateTime {
public:
    constexpr DateTime() = default;
    // Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return {9999, 12, 31, 23, 59, 59}; }
    static int DaysInMonth(int year, int month);

    // Reads year-month-day with "/" or "-", or month/day/year, then optionally " " or "T" and
    // hour:minute[:second[.fraction]]. A zone suffix is accepted and ignored.
    static std::optional<DateTime> TryParse(const QString& text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return sinceZero.Hours(); }
    int Minute() const { return sinceZero.Minutes(); }
    int Second() const { return sinceZero.Seconds(); }
    int DayOfWeek() const { return (sinceZero.Days() + 1) % 7; }  // 0 is Sunday
    DateTime Date() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddMinutes(hours * 60); }
    DateTime AddDays(double days) const { return AddHours(days * 24); }
    // The day is lowered to the last one of a shorter month.
    DateTime AddMonths(int months) const;

    // `pattern` knows yyyy, MM, M, dd, d, HH, H, mm and ss; everything else stands as it is.
    QString ToString(const QString& pattern = "MM/dd/yyyy HH:mm:ss") const;

    auto operator<=>(const DateTime&) const = default;
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + (TimeSpan() - span); }
    TimeSpan operator-(DateTime other) const { return sinceZero - other.sinceZero; }

private:
    std::chrono::year_month_day Calendar() const;

    TimeSpan sinceZero;
};

namespace DateTimeExtensions {

inline QString ToPattern(DateTime time) { return time.ToString("yyyy/MM/dd HH:mm:ss"); }
// A stored or sent date as a list shows it: "-" when there is none or it does not read.
inline QString ToPatternOrDash(const QString& text) {
    const std::optional<DateTime> time = DateTime::TryParse(text);
    return time ? ToPattern(*time) : "-";
}
inline QString ToShortDatePattern(DateTime time) { return time.ToString("yyyy/MM/dd"); }
inline QString ToLongDatePattern(DateTime time) { return time.ToString("yyyy年M月d日"); }
inline QString ToFullDateTimePattern(DateTime time) { return time.ToString("yyyy年M月d日 HH:mm:ss"); }
inline QString ToShortTimePattern(DateTime time) { return time.ToString("HH:mm"); }
inline QString ToLongTimePattern(DateTime time) { return time.ToString("HH:mm:ss"); }

}  // namespace DateTimeExtensions
