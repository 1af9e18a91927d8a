/*
 * Registers this installation with the game server, logs it in and links a Google Play Games id to
 * it. The three share the stored GenerateId: Register writes it, and the other two read it when
 * they are called, so a registration has to succeed before them.
 */
#include "persistence/webapi/user_api.h"

#include "persistence/webapi/server_url.h"
#include "persistence/webapi/web_request_extensions.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/preferences.h"

void BM::User::Register(OnReply<UserJson> success, OnFailure failure) {
    // The server would file a new user at each start whose id the device then forgets.
    if (!Preferences::CouldWrite()) {
        // No request goes out on this path, and `failure` runs before Register returns.
        Log::Error("No user is registered while this device cannot keep the id that the server would give");
        if (failure) failure();
        return;
    }
    // Stands between the web call and the caller's `success`. The web layer counts the call as
    // answered by now, so `failure` must be run by hand here, and the returns keep it to one
    // callback. Both are captured by value because the reply comes after Register has returned.
    const auto store = [success, failure](const UserJson& reply) {
        if (!reply.user) {
            Log::Error("The registration's reply names no user");
            if (failure) failure();
            return;
        }
        if (!Preferences::Commit([&] { GenerateId.Set(reply.user->generateId); })) {
            Log::Error("The id that the server gave could not be kept; the next start registers again");
            if (failure) failure();
            return;
        }
        if (success) success(reply);
    };
    // The reply type is spelled out because it cannot be deduced from a lambda.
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
    // The id's field is "generate_id" here but "generateId" in Login.
    SendWebRequest(BM::Url::User("UpdateGooglePlayGamesId"),
                   {{"generate_id", GenerateId.Get()}, {"google_play_games_id", google_play_games_id}},
                   success, failure);
}
