#include "persistence/webapi/user_api.h"

#include "persistence/webapi/server_url.h"
#include "persistence/webapi/web_request_extensions.h"
#include "platform/device.h"
#include "platform/log.h"

void BM::User::Register(OnReply<UserJson> success, OnFailure failure) {
    const auto store = [success, failure](const UserJson& reply) {
        if (!reply.user) {
            Log::Error("The registration's reply names no user");
            if (failure) failure();
            return;
        }
        GenerateId.Set(reply.user->generateId);
        if (success) success(reply);
    };
    SendWebRequest<UserJson>(BM::Url::User("Register"),
                             {{"language", Device::SystemLanguage()},
                              {"appVer", Device::AppVersion()},
                              {"model", Device::Model()}},
                             store, failure);
}

void BM::User::Login(OnReply<UserJson> success, OnFailure failure) {
    SendWebRequest(
        BM::Url::User("Login"),
        {{"generateId", GenerateId.Get()}, {"appVer", Device::AppVersion()}, {"model", Device::Model()}},
        success, failure);
}

void BM::User::UpdateGooglePlayGamesId(const QString& google_play_games_id, OnReply<UserJson> success,
                                       OnFailure failure) {
    SendWebRequest(BM::Url::User("UpdateGooglePlayGamesId"),
                   {{"generate_id", GenerateId.Get()}, {"google_play_games_id", google_play_games_id}},
                   success, failure);
}
