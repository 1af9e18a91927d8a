#pragma once

#include "persistence/storage/save_data.h"
#include "persistence/webapi/web_callbacks.h"
#include "persistence/wire/account_records.h"

// This installation as a user of the game server.
namespace BM::User {

inline const ComputedPreference<QString>& GenerateId = SaveData::GenerateId;

// Stores the id that the server issues before `success` runs.
void Register(OnReply<UserJson> success = {}, OnFailure failure = {});
void Login(OnReply<UserJson> success = {}, OnFailure failure = {});
void UpdateGooglePlayGamesId(const QString& google_play_games_id, OnReply<UserJson> success = {},
                             OnFailure failure = {});

}  // namespace BM::User
