/*
 * Keeps game time, which the frame loop moves on through Advance, and gives the date from the
 * device or, once SetNow was called, from a date that moves with the frames.
 */
#include "platform/clock.h"

#include <QDateTime>
#include <algorithm>

namespace {
constexpr double kLongestFrame = 1.0 / 3;
}

DateTime Clock::Now() {
    if (setNow) return *setNow;
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    return DateTime(date.year(), date.month(), date.day())
        .AddSeconds(now.time().msecsSinceStartOfDay() / 1e3);
}

void Clock::SetNow(DateTime now) { setNow = now; }

void Clock::Restart() {
    timeScale = 1;
    deltaTime = unscaledDeltaTime = 0;
    time = unscaledTime = 0;
    frameCount = 0;
}

void Clock::Advance(double seconds) {
    unscaledDeltaTime = static_cast<float>(seconds);
    // The cap comes before the scale: at scale 1 a stall of 2 s adds 1/3 s to the scaled time but
    // 2 s to the unscaled time and the set date.
    deltaTime = static_cast<float>(std::min(seconds, kLongestFrame)) * timeScale;
    unscaledTime += seconds;
    time += deltaTime;
    ++frameCount;
    if (setNow) setNow = setNow->AddSeconds(seconds);
}
