#pragma once

#include "persistence/webapi/web_callbacks.h"
#include "persistence/wire/account_records.h"

// The link between a platform account, `id`, and a user of the game.
namespace SocialApi {

void GetUserSocial(const QString& id, OnReply<UserSocialJson> success = {}, OnFailure failure = {});
void InsertUserSocial(const QString& id, const QString& generate_id, int rate,
                      OnReply<UserSocialJson> success = {}, OnFailure failure = {});
// Moves the link to another user.
void UpdateGenerateId(const QString& id, const QString& generate_id, OnReply<UserSocialJson> success = {},
                      OnFailure failure = {});
void UpdateRate(const QString& id, int rate, OnReply<WebReply> success = {}, OnFailure failure = {});
void UpdateUserSocial(const QString& id, const QString& generate_id, int rate, OnReply<WebReply> success = {},
                      OnFailure failure = {});

}  // namespace SocialApi
