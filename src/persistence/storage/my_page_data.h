#pragma once

#include <vector>

#include "tables/online_master.h"

// The ranks of rated play, and the characters that a player's name may not hold.
namespace MyPageData {

// From 25 kyu up to 9 dan.
const std::vector<OnlineMaster::Rank>& RankMaster();
// A rank from outside may be anything; this gives the nearest row.
const OnlineMaster::Rank& RankAt(int index);
int RateToRankIndex(int rate);
// The rank of the player's stored rating.
const OnlineMaster::Rank& NowRankGet();

// The row for a difference of `range` ranks; the last one beyond the table.
OnlineMaster::HandicapTime HandicapTimeGet(int range);

inline constexpr QStringView NGWords = u",#$'\"=%><";
// Whether `s` holds one of them.
bool CheckNGWord(const QString& s);

}  // namespace MyPageData
