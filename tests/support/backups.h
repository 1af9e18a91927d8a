#pragma once

#include "persistence/webapi/server_url.h"
#include "takeover/takeover_custom.h"
#include "tests/support/test_server.h"

// Posts to one of the backup's actions as another device would; none when the call failed.
inline std::optional<BM::TakeoverCustomJson> PostBackupAction(const char* action, const WebForm& form) {
    return Await<BM::TakeoverCustomJson>([&](auto success, auto failure) {
        SendWebRequest(BM::Url::Takeover(action), form, success, failure);
    });
}

// Registers a backup with the password "secret12", and returns its uid.
inline QString InsertBackup(const QString& name, const QString& data, int version = 1) {
    return PostBackupAction("InsertData", {{"generateId", ""},
                                           {"name", name},
                                           {"password", "secret12"},
                                           {"data", data},
                                           {"savedata_ver", version}})
        .value()
        .takeover.value()
        .uid;
}

inline std::optional<BM::TakeoverCustomJson> TransferBackup(const QString& name,
                                                            const QString& password = "secret12") {
    return PostBackupAction(
        "LoadFromNameAndPassword",
        {{"generateId", ""}, {"name", name}, {"password", password}, {"savedata_ver", 1}});
}

// A uid that is sent makes those before it lapse.
inline bool ServerKnowsUid(const QString& uid) {
    return PostBackupAction("LoadFromUid", {{"uid", uid}}).value().isUid == true;
}
