/*
 * Looks up, adds and changes rows of `accounts`, each of which ties a sign-in account, named by
 * type and id, to a user id and a rate. Account() reads that type and id from the form for each
 * statement here, so their two placeholders come last. Updates pass their row count to
 * RequireLink. GetUserSocial also serves to read the row back for the reply after an insert or a
 * new user id, while the other updates give the plain reply.
 */
#include "persistence/wire/account_records.h"
#include "server/core/actions.h"

namespace Server {
namespace {

// `first`, followed by the type and id of the account that the call is about.
Database::Values Account(const Call& call, const Database::Values& first = {}) {
    const int type = call.Int("type", int(SocialType::GoogleSignIn), int(SocialType::SignInWithApple));
    if (call.Text("id").isEmpty()) throw Refusal("bad field id");
    return first + Database::Values{type, call.Text("id")};
}

// An UPDATE that matches no row is no error in SQL, so the count of changed rows is what tells
// that the account is not linked.
void RequireLink(int rowsChanged) {
    if (rowsChanged == 0) throw Refusal("unknown account");
}

UserSocialJson GetUserSocial(const Call& call) {
    return {.userSocial =
                call.db.SelectOne<UserSocialDto>("SELECT iif(type = 1, id, ''), iif(type = 2, id, ''), "
                                                 "generate_id, 0, rate, ng_message, ng_datetime, ng "
                                                 "FROM accounts WHERE type = ? AND id = ?",
                                                 Account(call))};
}

UserSocialJson InsertUserSocial(const Call& call) {
    if (GetUserSocial(call).userSocial) throw Refusal("the account is linked already");
    call.db.Run("INSERT INTO accounts (generate_id, rate, type, id) VALUES (?, ?, ?, ?)",
                Account(call, {call.UserId(), call.Int("rate")}));
    return GetUserSocial(call);
}

UserSocialJson UpdateGenerateId(const Call& call) {
    RequireLink(call.db.Run("UPDATE accounts SET generate_id = ? WHERE type = ? AND id = ?",
                            Account(call, {call.UserId()})));
    return GetUserSocial(call);
}

void UpdateRate(const Call& call) {
    RequireLink(call.db.Run("UPDATE accounts SET rate = ? WHERE type = ? AND id = ?",
                            Account(call, {call.Int("rate")})));
}

void UpdateUserSocial(const Call& call) {
    // Answer runs both steps in one transaction, so a bad `rate` in the second also undoes the
    // user id set by the first.
    UpdateGenerateId(call);
    UpdateRate(call);
}

const Actions actions{{"Social2/GetUserSocial", GetUserSocial},
                      {"Social2/InsertUserSocial", InsertUserSocial},
                      {"Social2/UpdateGenerateId", UpdateGenerateId},
                      {"Social2/UpdateRate", UpdateRate},
                      {"Social2/UpdateUserSocial", UpdateUserSocial}};

}  // namespace
}  // namespace Server
