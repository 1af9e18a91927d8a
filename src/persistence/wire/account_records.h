#pragma once

#include "persistence/wire/wire_record.h"
#include "platform/date_time.h"

// The user, the link to a platform account, and the backup.

namespace BM {

struct UserDto {
    QString generateId;
    int debug = 0;  // 1 marks a developer
    WIRE_FIELDS(generateId, debug)
    WIRE_SECRETS(generateId)
};

struct UserJson : WebReply {
    std::optional<UserDto> user;
    WIRE_FIELDS(error, user)
    // A registration keeps the id by it, and a login takes the developer's mark from it; the server names the
    // user in every answer that is not an error.
    WIRE_NEEDED(user)
};

struct TakeoverCustomDto {
    QString uid, name, data;
    WIRE_FIELDS(uid, name, data)
    // The uid alone opens a backup, and the snapshot holds the user's id.
    WIRE_SECRETS(uid, data)
};

struct TakeoverCustomJson : WebReply {
    std::optional<TakeoverCustomDto> takeover;
    bool exists = false;  // the name is taken
    // Whether the uid sent names a backup; a reply that does not say does not read, since false resets the
    // device.
    std::optional<bool> isUid;
    bool isPassword = false;
    int savedata_var = -1;  // -1 when it may be restored, else its version
    WIRE_FIELDS(error, takeover, exists, isUid, isPassword, savedata_var)
    WIRE_NEEDED(isUid)
};

}  // namespace BM

enum class SocialType : int { None = -1, Editor, GoogleSignIn, SignInWithApple };

struct UserSocialDto {
    QString google, apple;
    QString generate_id;
    Wire::Unused<int> unused;
    int rate = 0;
    QString ng_message, ng_datetime;
    int ng = 0;  // 1 bars the account from online play
    WIRE_FIELDS(google, apple, generate_id, unused, rate, ng_message, ng_datetime, ng)
    // The account ids find the binding, and with it the user id.
    WIRE_SECRETS(google, apple, generate_id)

    DateTime GetNGDatetime() const { return DateTime::TryParse(ng_datetime).value_or(DateTime()); }
    QString GetId(SocialType type) const {
        if (type == SocialType::GoogleSignIn) return google;
        return type == SocialType::SignInWithApple ? apple : QString();
    }
};

struct UserSocialJson : WebReply {
    std::optional<UserSocialDto> userSocial;  // none while the account is not linked
    WIRE_FIELDS(error, userSocial)
};
