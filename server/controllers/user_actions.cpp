/*
 * Registers users, records their logins and stores their google_play_games_id. Each action ends in
 * UserReply, which reads the user's row back after the write. Login and UpdateGooglePlayGamesId
 * first pass the sent id through UserId, which refuses one that is not in `users`.
 */
#include <QUuid>

#include "persistence/wire/account_records.h"
#include "server/core/actions.h"

namespace Server {
namespace {

BM::UserJson UserReply(const Call& call, const QString& id) {
    return {.user = call.db.SelectOne<BM::UserDto>(
                "SELECT generate_id, debug FROM users WHERE generate_id = ?", {id})};
}

BM::UserJson Register(const Call& call) {
    // The id is the user's only credential, so it is random. Lists of ids are cut at "_" and ",", so it is
    // hex.
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    call.db.Run(
        "INSERT INTO users (generate_id, language, app_ver, model, registered_at) VALUES (?, ?, ?, ?, ?)",
        {id, call.Text("language"), call.Text("appVer"), call.Text("model"), call.now});
    // Picks the row whose language is the longest beginning of the sent one: for "zh-TW", both
    // "zh" and "zh-TW" match, and the descending order puts "zh-TW" first. If none matches,
    // nothing is inserted and the registration still succeeds.
    call.db.Run(
        "INSERT INTO presents (generate_id, item_id, count, description, starts_at) "
        "SELECT ?, 1, diamonds, description, ? FROM welcome_presents WHERE ? LIKE language || '%' "
        "ORDER BY language DESC LIMIT 1",
        {id, call.now, call.Text("language")});
    return UserReply(call, id);
}

BM::UserJson Login(const Call& call) {
    // The field is `generateId` here, not the default `generate_id` that UpdateGooglePlayGamesId
    // reads.
    const QString id = call.UserId("generateId");
    call.db.Run("UPDATE users SET app_ver = ?, model = ?, logged_in_at = ? WHERE generate_id = ?",
                {call.Text("appVer"), call.Text("model"), call.now, id});
    return UserReply(call, id);
}

BM::UserJson UpdateGooglePlayGamesId(const Call& call) {
    const QString id = call.UserId();
    call.db.Run("UPDATE users SET google_play_games_id = ? WHERE generate_id = ?",
                {call.Text("google_play_games_id"), id});
    return UserReply(call, id);
}

const Actions actions{Action("User/Register", Register).NeverFull(),
                      Action("User/Login", Login).NeverFull(),
                      {"User/UpdateGooglePlayGamesId", UpdateGooglePlayGamesId}};

}  // namespace
}  // namespace Server
