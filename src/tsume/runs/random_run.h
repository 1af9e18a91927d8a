#pragma once

#include "platform/run_long.h"

// A run of random mates in one against a countdown. It outlives the scenes of its problems.
struct RandomRun {
    static constexpr float RandomModeTimeMax = 60;

    static inline int RandomModeClearCount = 0;
    // Solved or failed.
    static inline int RandomModePlayCount = 0;
    // Seconds left.
    static inline float RandomModeTimer = RandomModeTimeMax;
    static inline const RunLong fresh{RandomModeClearCount, RandomModePlayCount, RandomModeTimer};

    static void RandomModeInitialize();
    // Draws the next problem and opens it.
    static void RandomStageStart();
    // Counts a solved problem and returns the seconds that it has added to the countdown.
    static float CountSolve();
};
