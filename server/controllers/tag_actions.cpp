#include "persistence/wire/game_records.h"
#include "server/core/actions.h"

namespace Server {
namespace {

constexpr int kListLength = 100;

OnlineTagJson GetOnlineTagPlayList(const Call& call) {
    return {.onlineTagList = call.db.Select<OnlineTagDto>(
                "SELECT * FROM public_tags WHERE play_id = ? ORDER BY tag_trun, id", {call.Text("play_id")})};
}

OnlineTagJson GetOnlineTagOwnerList(const Call& call) {
    return {.onlineTagList = call.db.Select<OnlineTagDto>(
                "SELECT * FROM public_tags WHERE owner_id = ? ORDER BY updated_at DESC, id DESC",
                {call.Text("owner_id")})};
}

OnlineTagJson GetOnlineTagAllList(const Call& call) {
    return {.onlineTagList =
                call.db.Select<OnlineTagDto>("SELECT * FROM public_tags WHERE id NOT IN (SELECT value FROM "
                                             "json_each(?)) ORDER BY updated_at DESC, id DESC LIMIT ?",
                                             {call.Ints("ng_id", '_'), kListLength})};
}

OnlineTagJson InsertOnlineTag(const Call& call) {
    call.db.Run(
        "INSERT INTO tags (platform, order_id, play_id, owner_id, owner_rank, name, player1_rank, "
        "player2_rank, "
        "player1_name, player2_name, tag_trun, tag_process, tag_comment, updated_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {call.Int("platform"), call.Int("order_id"), call.Text("play_id"), call.UserId("owner_id"),
         call.Int("owner_rank"), call.Text("name"), call.Int("player1_rank"), call.Int("player2_rank"),
         call.Text("player1_name"), call.Text("player2_name"), call.Int("tag_trun", 0),
         call.Text("tag_process"), call.Text("tag_comment"), call.now});
    return GetOnlineTagPlayList(call);
}

// `change` ends in the tag's id and game. These forms do not say who sends them, so no owner can be checked.
OnlineTagJson ChangeTag(const Call& call, Sql change, const Database::Values& values = {}) {
    if (call.db.Run(change, values + Database::Values{call.Int("id"), call.Text("play_id")}) == 0)
        throw Refusal("unknown tag");
    return GetOnlineTagPlayList(call);
}

OnlineTagJson UpdateOnlineTagOwner(const Call& call) {
    return ChangeTag(call,
                     "UPDATE tags SET name = ?, tag_trun = ?, tag_process = ?, tag_comment = ?, updated_at = "
                     "? WHERE id = ? AND play_id = ?",
                     {call.Text("name"), call.Int("tag_trun", 0), call.Text("tag_process"),
                      call.Text("tag_comment"), call.now});
}

OnlineTagJson UpdateOnlineTagDelete(const Call& call) {
    return ChangeTag(call, "DELETE FROM tags WHERE id = ? AND play_id = ?");
}

OnlineTagJson UpdateOnlineTagLikeUP(const Call& call) {
    return ChangeTag(call, "UPDATE tags SET like_count = like_count + 1 WHERE id = ? AND play_id = ?");
}

// Only counted: the game itself keeps the tag from the player who hid it.
OnlineTagJson UpdateOnlineTagNG(const Call& call) {
    return ChangeTag(call, "UPDATE tags SET ng_count = ng_count + 1 WHERE id = ? AND play_id = ?");
}

OnlineTagLikeJson GetOnlineTagOwnerLikeList(const Call& call) {
    return {
        .onlineTagList = call.db.Select<OnlineTagLikeDto>(
            "SELECT like_count, like_get FROM tags WHERE owner_id = ? ORDER BY id", {call.Text("owner_id")})};
}

OnlineTagJson UpdateOnlineTagLikeGET(const Call& call) {
    call.db.Run("UPDATE tags SET like_get = like_count WHERE owner_id = ?", {call.UserId("owner_id")});
    return GetOnlineTagOwnerList(call);
}

const Actions actions{{"OnlineTag/GetOnlineTagPlayList", GetOnlineTagPlayList},
                      {"OnlineTag/GetOnlineTagOwnerList", GetOnlineTagOwnerList},
                      {"OnlineTag/GetOnlineTagAllList", GetOnlineTagAllList},
                      {"OnlineTag/InsertOnlineTag", InsertOnlineTag},
                      {"OnlineTag/UpdateOnlineTagOwner", UpdateOnlineTagOwner},
                      {"OnlineTag/UpdateOnlineTagDelete", UpdateOnlineTagDelete},
                      {"OnlineTag/UpdateOnlineTagLikeUP", UpdateOnlineTagLikeUP},
                      {"OnlineTag/UpdateOnlineTagNG", UpdateOnlineTagNG},
                      {"OnlineTag/GetOnlineTagOwnerLikeList", GetOnlineTagOwnerLikeList},
                      {"OnlineTag/UpdateOnlineTagLikeGET", UpdateOnlineTagLikeGET}};

}  // namespace
}  // namespace Server
