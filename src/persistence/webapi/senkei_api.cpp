/*
 * Turns arguments into form fields and posts them to three controllers of the game server, keeping
 * no state. The quoted names are what the server receives, so a member of the report may be
 * renamed but its string may not. SendWebRequest takes the type to decode from the OnReply
 * argument, and the callbacks run in a later frame.
 */
#include "persistence/webapi/senkei_api.h"

#include "persistence/webapi/server_url.h"
#include "persistence/webapi/web_request_extensions.h"

// The fields go out as the caller filled them: an id of 0 travels as "0", and ibifuri_type is not
// added up here, so two ranging rooks need 1, 1 and 2 set beforehand.
void Senkei::SendSenkei(const Report& report, OnReply<SenkeiJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::Senkei("Send"),
                   {{"generate_id", report.generate_id},
                    {"generate_id_enemy", report.generate_id_enemy},
                    {"rate", report.rate},
                    {"rate_enemy", report.rate_enemy},
                    {"play_id", report.play_id},
                    {"result", report.result},
                    {"senkei_id_1", report.senkei_id_1},
                    {"senkei_id_2", report.senkei_id_2},
                    {"senkei_id_3", report.senkei_id_3},
                    {"kakoi_id_1", report.kakoi_id_1},
                    {"kakoi_id_2", report.kakoi_id_2},
                    {"kakoi_id_3", report.kakoi_id_3},
                    {"ibifuri", report.ibifuri},
                    {"ibifuri_enemy", report.ibifuri_enemy},
                    {"ibifuri_type", report.ibifuri_type}},
                   success, failure);
}

void Senkei::GetSenkeiIdList(int senkei_id, OnReply<SenkeiJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::Senkei("GetSenkeiIdList"), {{"senkei_id", senkei_id}}, success, failure);
}

void SenkeiRate::SendSenkeiRate(const QString& sendSenkeiData, int win, OnReply<SenkeiRateJson> success,
                                OnFailure failure) {
    // The joined ids stay one field, so "3,12" reaches the server as a single text.
    SendWebRequest(BM::Url::SenkeiRate("Send"), {{"sendSenkeiData", sendSenkeiData}, {"win", win}}, success,
                   failure);
}

void SenkeiRate::GetSenkeiRateList(int day, OnReply<SenkeiRateJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::SenkeiRate("GetSenkeiRateList"), {{"day", day}}, success, failure);
}

// With no fields to send, an empty form is still posted.
void Ibifuri::GetIbifuriList(OnReply<IbifuriJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::Ibifuri("GetIbifuriList"), {}, success, failure);
}
