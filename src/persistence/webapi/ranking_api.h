#pragma once

#include "persistence/webapi/web_callbacks.h"
#include "persistence/wire/statistics_records.h"
#include "platform/date_time.h"

namespace BM::Ranking {

inline constexpr int kMonthly = 0, kDaily = 1;

// The ranking of the month or the day of `dateTime`, best first.
void GetRankingList(DateTime dateTime, int getType, OnReply<RankingJson> success = {},
                    OnFailure failure = {});
// Adds one win to the player's scores.
void InsertRankingList(OnReply<RankingJson> success = {}, OnFailure failure = {});
void UpDateRankingNameList(OnReply<RankingJson> success = {}, OnFailure failure = {});

void GetUserProfileList(const QString& generate_id, OnReply<RankingCustomUserJson> success = {},
                        OnFailure failure = {});
// These leave out users who wear either of the two avatars.
void GetUserIconProfileListRandom(const QString& ignore_string1, const QString& ignore_string2,
                                  OnReply<RankingCustomUserJson> success = {}, OnFailure failure = {});
void GetUserIconProfileListLatest(const QString& ignore_string1, const QString& ignore_string2,
                                  OnReply<RankingCustomUserJson> success = {}, OnFailure failure = {});

}  // namespace BM::Ranking
