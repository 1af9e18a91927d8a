/*
 * Fetches the settings, server time, tips, presents and events that the server holds, and claims
 * presents. Each function builds a form and hands it to SendWebRequest with the caller's
 * callbacks, which get the reply unchanged.
 */
#include "persistence/webapi/content_api.h"

#include "persistence/storage/save_data.h"
#include "persistence/webapi/server_url.h"
#include "persistence/webapi/web_request_extensions.h"

void BM::General::GetGeneralList(OnReply<GeneralJson> success, OnFailure failure) {
    // Both requests share the callbacks, so a caller must bear two successes, two failures or one
    // of each, and should not take the first reply for the whole.
    for (const int type : {1, 2}) {
        SendWebRequest(BM::Url::General("GetGeneralList"), {{"type", type}}, success, failure);
    }
}

void BM::Time::GetDatabaseTime(OnReply<TimeJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::DatabaseTime("GetDatabaseTime"), {}, success, failure);
}

void BM::Tips::GetTips(OnReply<TipsJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::Tips("GetTips"), {}, success, failure);
}

void BM::Present::LoadPresentList(const QString& generateId, OnReply<PresentJson> success,
                                  OnFailure failure) {
    SendWebRequest(BM::Url::Present("LoadPresentList"), {{"generateId", generateId}}, success, failure);
}

void BM::Present::LoadPresentHistoryList(const QString& generateId, OnReply<PresentJson> success,
                                         OnFailure failure) {
    SendWebRequest(BM::Url::Present("LoadPresentHistoryList"), {{"generateId", generateId}}, success,
                   failure);
}

void BM::Present::GetPresent(const QString& generateId, const QList<int>& presentId,
                             OnReply<WebReply> success, OnFailure failure) {
    // One request carries the whole list, since a request for each present could succeed for some
    // and fail for others.
    SendWebRequest(BM::Url::Present("GetPresent"), {{"generateId", generateId}, {"presentId", presentId}},
                   success, failure);
}

void BM::UserEventMasterGet::GetUserEventMasterList(OnReply<UserEventMasterJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::UserEventMaster("GetUserEventMaster"), {}, success, failure);
}

void BM::UserEventMasterGet::GetUserEventHistoryList(int event_id, OnReply<UserEventHistoryJson> success,
                                                     OnFailure failure) {
    // The player is read from the save data at the time of the call, while the present calls get
    // theirs from the caller.
    SendWebRequest(BM::Url::UserEventMaster("GetUserEventHistory"),
                   {{"generate_id", SaveData::GenerateId.Get()}, {"event_id", event_id}}, success, failure);
}
