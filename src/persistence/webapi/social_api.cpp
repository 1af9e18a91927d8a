/*
 * Reads and changes the link between a platform account and a user by posting forms that name the
 * account by `type` and `id` together. The calls that may return the link decode a UserSocialJson,
 * the others a bare WebReply that can tell no more than an error.
 */
#include "persistence/webapi/social_api.h"

#include "persistence/webapi/server_url.h"
#include "persistence/webapi/web_request_extensions.h"

namespace {

// Travels as 1, since the enumeration starts at -1; reordering SocialType would change what the
// server is sent.
constexpr int kType = static_cast<int>(SocialType::GoogleSignIn);

}  // namespace

// An account without a link still arrives through `success`, with `userSocial` empty, so the
// caller has to test for it.
void SocialApi::GetUserSocial(const QString& id, OnReply<UserSocialJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::Social("GetUserSocial"), {{"type", kType}, {"id", id}}, success, failure);
}

void SocialApi::InsertUserSocial(const QString& id, const QString& generate_id, int rate,
                                 OnReply<UserSocialJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::Social("InsertUserSocial"),
                   {{"type", kType}, {"id", id}, {"generate_id", generate_id}, {"rate", rate}}, success,
                   failure);
}

// The rate is not sent here; UpdateUserSocial sends both.
void SocialApi::UpdateGenerateId(const QString& id, const QString& generate_id,
                                 OnReply<UserSocialJson> success, OnFailure failure) {
    SendWebRequest(BM::Url::Social("UpdateGenerateId"),
                   {{"type", kType}, {"id", id}, {"generate_id", generate_id}}, success, failure);
}

void SocialApi::UpdateRate(const QString& id, int rate, OnReply<WebReply> success, OnFailure failure) {
    SendWebRequest(BM::Url::Social("UpdateRate"), {{"type", kType}, {"id", id}, {"rate", rate}}, success,
                   failure);
}

void SocialApi::UpdateUserSocial(const QString& id, const QString& generate_id, int rate,
                                 OnReply<WebReply> success, OnFailure failure) {
    SendWebRequest(BM::Url::Social("UpdateUserSocial"),
                   {{"type", kType}, {"id", id}, {"generate_id", generate_id}, {"rate", rate}}, success,
                   failure);
}
