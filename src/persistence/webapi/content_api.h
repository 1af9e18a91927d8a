#pragma once

#include "persistence/webapi/web_callbacks.h"
#include "persistence/wire/content_records.h"

namespace BM::General {

// Sends two requests, for the settings of type 1 and of type 2, and so has two outcomes.
void GetGeneralList(OnReply<GeneralJson> success = {}, OnFailure failure = {});

}  // namespace BM::General

namespace BM::Time {

void GetDatabaseTime(OnReply<TimeJson> success = {}, OnFailure failure = {});

}  // namespace BM::Time

namespace BM::Tips {

void GetTips(OnReply<TipsJson> success = {}, OnFailure failure = {});

}  // namespace BM::Tips

namespace BM::Present {

void LoadPresentList(const QString& generateId, OnReply<PresentJson> success = {}, OnFailure failure = {});
void LoadPresentHistoryList(const QString& generateId, OnReply<PresentJson> success = {},
                            OnFailure failure = {});
// Claims all of these presents, or none.
void GetPresent(const QString& generateId, const QList<int>& presentId, OnReply<WebReply> success = {},
                OnFailure failure = {});
inline void GetPresent(const QString& generateId, int presentId, OnReply<WebReply> success = {},
                       OnFailure failure = {}) {
    GetPresent(generateId, QList{presentId}, success, failure);
}

}  // namespace BM::Present

namespace BM::UserEventMasterGet {

void GetUserEventMasterList(OnReply<UserEventMasterJson> success = {}, OnFailure failure = {});
// The rewards that players have won in the event.
void GetUserEventHistoryList(int event_id, OnReply<UserEventHistoryJson> success = {},
                             OnFailure failure = {});

}  // namespace BM::UserEventMasterGet
