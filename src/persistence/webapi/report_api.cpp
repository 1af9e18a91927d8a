/*
 * Sends the player's feedback, error codes and the install referrer to three separate endpoints.
 * Each call is independent, keeps nothing, and gets the user's id from the caller instead of the
 * save data.
 */
#include "persistence/webapi/report_api.h"

#include "persistence/webapi/server_url.h"
#include "persistence/webapi/web_request_extensions.h"
#include "platform/device.h"

// The caller supplies app_ver here, whereas InsertErrorCode reads it from the device.
void BM::FeedBack::Send(const QString& generate_id, int type, const QString& comment, const QString& app_ver,
                        OnReply<WebReply> success, OnFailure failure) {
    SendWebRequest(BM::Url::FeedBack("Send"),
                   {{"generate_id", generate_id}, {"type", type}, {"comment", comment}, {"app_ver", app_ver}},
                   success, failure);
}

// A missing int1 is sent as -1, so the server cannot tell it from a real -1; a code whose number
// may be -1 needs string1 to make the difference clear.
void ReportApi::InsertErrorCode(int code, const QString& generate_id, const std::optional<int>& int1,
                                const QString& string1, OnReply<WebReply> success, OnFailure failure) {
    SendWebRequest(BM::Url::ErrorCode("InsertErrorCode"),
                   {{"code", code},
                    {"generate_id", generate_id},
                    {"int1", int1.value_or(-1)},
                    {"string1", string1},
                    {"app_ver", Device::AppVersion()}},
                   success, failure);
}

void ReportApi::RegisterInstallReferrer(const QString& generate_id, const QString& referrer,
                                        std::int64_t click, std::int64_t begin, OnReply<WebReply> success,
                                        OnFailure failure) {
    SendWebRequest(BM::Url::InstallReferrer("Register"),
                   {{"generate_id", generate_id}, {"referrer", referrer}, {"click", click}, {"begin", begin}},
                   success, failure);
}
