#pragma once

#include <vector>

#include "platform/run_long.h"

// The day's ten problems, timed as a whole. It outlives the scenes of its problems.
struct DailyRun {
    static constexpr int DailyStageMax = 10;
    static constexpr float kAnswerWait = 60;
    enum EndType { Completed, Abandoned };

    // Indices into the run's table, one from each category in turn.
    static inline std::vector<int> DailyMasterDataId;
    // The index of the current problem.
    static inline int DailyNowTurn = 0;
    static inline float DailyTimer = 0;
    // Seconds until the current problem's answer may be seen.
    static inline float DailyAnsweredTimer = kAnswerWait;
    static inline const RunLong fresh{DailyMasterDataId, DailyNowTurn, DailyTimer, DailyAnsweredTimer};

    // Draws the problems of a difficulty and loads the first; false when its table lacks a category.
    static bool InitDailyTsumeData(int dif);
    static void ResetDailyTsume();
    // Makes the current problem that of the problem scene.
    static void SetDailyTsume();
    static bool IsLastProblem() { return DailyNowTurn + 1 >= DailyStageMax; }
    // Tells the play history how far the run has come.
    static void Report(EndType end, float seconds);
    // Keeps the report of a completed run until the server has it; within the Preferences::Commit of its
    // reward. Then SendKeptReports sends it.
    static void KeepCompletion(float seconds);
    static void SendKeptReports();
};
