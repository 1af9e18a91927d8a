#pragma once

#include "persistence/webapi/web_callbacks.h"
#include "persistence/wire/wire_record.h"

namespace BM::FeedBack {

void Send(const QString& generate_id, int type, const QString& comment, const QString& app_ver,
          OnReply<WebReply> success = {}, OnFailure failure = {});

}  // namespace BM::FeedBack

namespace ReportApi {

void InsertErrorCode(int code, const QString& generate_id, const std::optional<int>& int1,
                     const QString& string1, OnReply<WebReply> success = {}, OnFailure failure = {});
// `click` and `begin` are the times of the click on the link and of the start of the installation.
void RegisterInstallReferrer(const QString& generate_id, const QString& referrer, std::int64_t click,
                             std::int64_t begin, OnReply<WebReply> success = {}, OnFailure failure = {});

}  // namespace ReportApi
