/*
 * Asks the server for stored games by player, game, name or row id, uploads online ones, and turns
 * the numbers of a received row into usable ones. A request function packs its arguments into a
 * form and hands it with both callbacks to SendWebRequest. No state is kept between calls, so a
 * caller that wants further pages counts `page` up itself. The requests correct nothing in a row;
 * PliesOf, ResultOf and SecondsOf do that when it is read.
 */
#include "persistence/webapi/online_record_api.h"

#include "kifu/codec/packed_kifu.h"
#include "persistence/storage/stored_ranges.h"
#include "persistence/webapi/server_url.h"
#include "persistence/webapi/web_request_extensions.h"
#include "platform/device.h"

// The endpoint's name need not be the function's: here it ends in Days, and in
// GetOnlineRecordKifuList it ends in AddPlatform. Renaming a function must leave the string alone.
void OnlineRecord::GetOnlineRecordList(const QString& generate_id, int platform, int days, int page,
                                       OnReply<OnlineRecordJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::OnlineRecord("GetOnlineRecordListDays"),
                   {{"generate_id", generate_id}, {"platform", platform}, {"days", days}, {"page", page}},
                   success, failure);
}

// The ids travel as one comma-separated field: "a1" and "b2" become "a1,b2", and an empty list
// becomes an empty field. An id must therefore hold no comma itself.
void OnlineRecord::GetOnlineRecordListGenerateIDHst(const QStringList& generateIdHst, int days, int page,
                                                    OnReply<OnlineRecordJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::OnlineRecord("GetOnlineRecordListGenerateIDHst"),
                   {{"generateIdHstJoin", generateIdHst.join(',')}, {"days", days}, {"page", page}}, success,
                   failure);
}

// Unlike the list of ids above, play_id_list is sent as it stands, so the caller has to join the
// ids first.
void OnlineRecord::GetOnlineRecordPlayIdList(const QString& play_id_list, int senkei_id, int page,
                                             OnReply<OnlineRecordJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::OnlineRecord("GetOnlineRecordPlayIdList"),
                   {{"play_id_list", play_id_list}, {"senkei_id", senkei_id}, {"page", page}}, success,
                   failure);
}

void OnlineRecord::GetOnlineRecordListMatchName(const QString& name, int page,
                                                OnReply<OnlineRecordJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::OnlineRecord("GetOnlineRecordListMatchName"), {{"name", name}, {"page", page}},
                   success, failure);
}

void OnlineRecord::GetOnlineRecordListID(const QList<int>& id, OnReply<OnlineRecordJson> success,
                                         OnFailure failure) {
    SendWebRequest(BM::Url::OnlineRecord("GetOnlineRecordListID"), {{"idJoin", id}}, success, failure);
}

void OnlineRecord::GetOnlineRecordKifuList(int id, int platform, OnReply<OnlineRecordJson> success,
                                           OnFailure failure) {
    SendWebRequest(BM::Url::OnlineRecord("GetOnlineRecordKifuListAddPlatform"),
                   {{"id", id}, {"platform", platform}}, success, failure);
}

void OnlineRecord::GetOnlineRecordPlayIDOnlyList(const QString& play_id, int platform, int play_order,
                                                 OnReply<OnlineRecordJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::OnlineRecord("GetOnlineRecordPlayIDOnlyList"),
                   {{"play_id", play_id}, {"platform", platform}, {"play_order", play_order}}, success,
                   failure);
}

void OnlineRecord::GetOnlineRecordAllKifuList(const QString& generate_id, int platform,
                                              OnReply<OnlineRecordJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::OnlineRecord("GetOnlineRecordAllKifuList"),
                   {{"generate_id", generate_id}, {"platform", platform}}, success, failure);
}

void OnlineRecord::GetHistoryKifuList(int id, OnReply<HistoryKifuJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::OnlineRecord("GetHistoryKifuList"), {{"id", id}}, success, failure);
}

// The values go out as the record holds them, without PliesOf, ResultOf or SecondsOf, so a
// play_count of -1 is uploaded as -1. The version is that of the running app and does not come
// from the record.
void OnlineRecord::SendOnlineRecord(const OnlineRecordDto& record, OnReply<OnlineRecordJson> success,
                                    OnFailure failure) {
    SendWebRequest(BM::Url::OnlineRecord("Send"),
                   {{"play_id", record.play_id},
                    {"generate_id", record.generate_id},
                    {"generate_id_enemy", record.generate_id_enemy},
                    {"name", record.name},
                    {"name_enemy", record.name_enemy},
                    {"play_order", record.play_order},
                    {"kifu", record.kifu},
                    {"rank", record.rank},
                    {"rank_enemy", record.rank_enemy},
                    {"result", record.result},
                    {"play_count", record.play_count},
                    {"play_time", record.play_time},
                    {"senkei_id", record.senkei_id},
                    {"avatar", record.avatar},
                    {"avatar_enemy", record.avatar_enemy},
                    {"app_ver", Device::AppVersion()},
                    {"platform", record.platform},
                    {"platform_enemy", record.platform_enemy}},
                   success, failure);
}

// A count of 0 is taken at its word; only a negative one has the moves counted. So 57 gives 57 and
// 0 gives 0 without a look at kifu, while -1 gives the count found in record.kifu, which needs a
// row that came with its moves.
int OnlineRecord::PliesOf(const OnlineRecordDto& record) {
    return record.play_count >= 0 ? record.play_count : PackedKifu::PliesOf(record.kifu.toStdString());
}

// Any result but a win or a draw is the opponent's win.
int OnlineRecord::ResultOf(const OnlineRecordDto& record) {
    // ResultShown returns an optional, and an empty one turns into this value, so callers get a
    // plain number whatever the server sent.
    constexpr int kLost = 1;
    return SaveData::ResultShown(record.result).value_or(kLost);
}

// The bounds are PlayTimeOf's, so a change there also changes what online rows show.
int OnlineRecord::SecondsOf(const OnlineRecordDto& record) { return SaveData::PlayTimeOf(record.play_time); }
