/*
 * Reads the win rankings and user profiles, and reports the player's own wins and name. The calls
 * about the player take the id and name from the save data when they are made, so a new name has
 * to be saved before UpDateRankingNameList is called. The profile calls use only what the caller
 * passes.
 */
#include "persistence/webapi/ranking_api.h"

#include "persistence/storage/save_data.h"
#include "persistence/webapi/server_url.h"
#include "persistence/webapi/web_request_extensions.h"
#include "platform/device.h"

// The time is sent as text without a zone, for example "2024-03-05 09:07:00", so the server is not
// told which zone it is in. getType is kMonthly or kDaily and is not checked here.
void BM::Ranking::GetRankingList(DateTime dateTime, int getType, OnReply<RankingJson> success,
                                 OnFailure failure) {
    SendWebRequest(BM::Url::Ranking("GetRankingList"),
                   {{"dateTimeString", dateTime.ToString("yyyy-MM-dd HH:mm:ss")},
                    {"getType", getType},
                    {"generate_id", SaveData::GenerateId.Get()}},
                   success, failure);
}

// Both scores are the amount to add, not a total, so this is to be called once for each win; a
// second call for the same win would add another.
void BM::Ranking::InsertRankingList(OnReply<RankingJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::Ranking("InsertRankingList2"),
                   {{"generate_id", SaveData::GenerateId.Get()},
                    {"user_name", SaveData::UserName.Get()},
                    {"score", 1},
                    {"score_daily", 1},
                    {"country", Device::SystemLanguage()}},
                   success, failure);
}

// The name's key is userName here but user_name in InsertRankingList, so the two forms cannot
// share one field.
void BM::Ranking::UpDateRankingNameList(OnReply<RankingJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::Ranking("UpDateRankingNameList"),
                   {{"generate_id", SaveData::GenerateId.Get()}, {"userName", SaveData::UserName.Get()}},
                   success, failure);
}

void BM::Ranking::GetUserProfileList(const QString& generate_id, OnReply<RankingCustomUserJson> success,
                                     OnFailure failure) {
    SendWebRequest(BM::Url::Ranking("GetUserProfileList"), {{"generate_id", generate_id}}, success, failure);
}

void BM::Ranking::GetUserIconProfileListRandom(const QString& ignore_string1, const QString& ignore_string2,
                                               OnReply<RankingCustomUserJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::Ranking("GetUserIconProfileListRandom"),
                   {{"ignore_string1", ignore_string1}, {"ignore_string2", ignore_string2}}, success,
                   failure);
}

// Takes the same form as GetUserIconProfileListRandom; only the endpoint decides which users come
// back.
void BM::Ranking::GetUserIconProfileListLatest(const QString& ignore_string1, const QString& ignore_string2,
                                               OnReply<RankingCustomUserJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::Ranking("GetUserIconProfileListLatest"),
                   {{"ignore_string1", ignore_string1}, {"ignore_string2", ignore_string2}}, success,
                   failure);
}
