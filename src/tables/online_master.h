#pragma once

#include <QString>
#include <array>

#include "platform/run_long.h"

// The fixed numbers of rated play. The tables of these rows are MyPageData's.
namespace OnlineMaster {

struct Rank {
    int index = 0;  // the rank as it is stored and sent
    int rate = 0;   // the lowest rating of the rank
    int number = 0;
    int kyuDan = 0;  // 0 kyu, 1 dan
    QString rankString;
    QString rankStringEN;

    // Chinese shows the English name.
    const QString& Name(int language) const { return language == 0 ? rankString : rankStringEN; }
};

// The time values of the higher-ranked (`up`) and the lower-ranked player for a difference of `index` ranks.
struct HandicapTime {
    int index = 0;
    int up = 0;
    int down = 0;
};

inline constexpr int kTopRankRate = 2650;
// The ranks from 25 Kyu to 9 Dan.
inline constexpr int kRanks = 34;
inline constexpr int MaxRate = kTopRankRate + 150;

// Newcomers win bonus points: the first amount up to the first number of games, then the second.
inline constexpr int RateAdjustmentNumFirst = 3;
inline constexpr int RateAdjustmentNumSecond = 19;
inline constexpr int RateAdjustmentPointFirst = 200;
inline constexpr int RateAdjustmentPointSecond = 100;

constexpr int RateAdjustmentPoint(int playCount) {
    return playCount <= RateAdjustmentNumFirst ? RateAdjustmentPointFirst : RateAdjustmentPointSecond;
}

// The bands of ratings in which the players online are counted, and the leagues that they make up.
struct RateBand {
    int lowestRate = 0;
    int league = 0;
};
inline constexpr std::array<RateBand, 15> RateToLeagueArray{{{0, 1},
                                                             {800, 2},
                                                             {900, 2},
                                                             {1000, 3},
                                                             {1100, 3},
                                                             {1200, 3},
                                                             {1300, 4},
                                                             {1450, 4},
                                                             {1600, 4},
                                                             {1700, 5},
                                                             {1900, 5},
                                                             {2100, 6},
                                                             {2300, 6},
                                                             {2500, 7},
                                                             {2700, 7}}};

constexpr int RateBandOf(int rate) {
    int band = RateToLeagueArray.size() - 1;
    while (band > 0 && rate < RateToLeagueArray[band].lowestRate) --band;
    return band;
}

}  // namespace OnlineMaster

// The limits of the online watchdog in seconds, which the server may replace; 0 or less is no limit.
namespace OnlineGameParameter {

inline float FRMoveTe = 3;       // for the echo of the own move
inline float FRCheckAlive = 10;  // for a keep-alive
inline const RunLong fresh{FRMoveTe, FRCheckAlive};

}  // namespace OnlineGameParameter

// The default clock of an online game. The clock in force comes from the hub.
namespace LifeTimeSetting {

inline constexpr float DefaultUserHaveTime = 13;
inline constexpr float OnePlayTime = 3;
inline constexpr float OnePlayUseHaveTime = 6.5;
inline constexpr float DisconnectWaitMax = 4;
inline constexpr float TimeRate = 1;

}  // namespace LifeTimeSetting

// Counts the ratings from `num1` to `num2`, both included.
struct MatchingNumberPoint {
    int num1 = 0;
    int num2 = 0;
    int point = 0;

    void AddNumJudge(int rate) { point += num1 <= rate && rate <= num2; }
};
