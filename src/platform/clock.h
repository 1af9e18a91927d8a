#pragma once

#include "platform/date_time.h"

// The one clock of the game; the frame loop advances it.
class Clock {
public:
    // The device's local date and time.
    static DateTime Now();
    // From here on Now() starts at `now` and moves only with the frames.
    static void SetNow(DateTime now);

    // The length of this frame in seconds. The scaled time is capped, so that a stall does not make
    // everything jump.
    static float DeltaTime() { return deltaTime; }
    static float UnscaledDeltaTime() { return unscaledDeltaTime; }

    // Seconds since the first frame.
    static double Time() { return time; }
    static double UnscaledTime() { return unscaledTime; }
    static std::int64_t FrameCount() { return frameCount; }

    static inline float timeScale = 1;

    // A new run of the game starts at its first frame again, at the normal pace; Now() keeps what was set.
    static void Restart();

private:
    friend class FrameLoop;
    static void Advance(double seconds);

    static inline float deltaTime = 0;
    static inline float unscaledDeltaTime = 0;
    static inline double time = 0;
    static inline double unscaledTime = 0;
    static inline std::int64_t frameCount = 0;
    static inline std::optional<DateTime> setNow;
};
