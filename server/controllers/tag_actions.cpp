/*
 * Stores the tags that users put on games, lists them, and counts the votes of other users on
 * them. Edits, deletions and votes start with Named, which finds the tag, and the first two go on
 * through Owned, which also checks its author. Inserts, edits, deletions and votes reply with the
 * game's list read again, so their forms need `play_id`. Full lists are read from `public_tags`,
 * while writes and the like counts go to `tags`.
 */
#include "persistence/wire/game_records.h"
#include "server/core/actions.h"

namespace Server {
namespace {

// Bounds just the list over all games; the lists of one game or one owner have no limit.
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
    // The ids to leave out come as one text: an `ng_id` of "12_15" becomes the numbers 12 and 15,
    // which json_each turns into rows. They are left out before the LIMIT applies, so they do not
    // shorten the list. A text with no ids leaves out nothing.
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

// The tag of the form's id and game; a Refusal when there is none.
struct Tag {
    int id = 0;
    QString ownerId;
};

Tag Named(const Call& call) {
    const int id = call.Int("id");
    // The game must match as well as the id, so that the list sent back afterwards for `play_id`
    // is the one that this tag belongs to. With no such row the value is an invalid QVariant,
    // which tells a missing tag from one whose owner is empty.
    const QVariant owner =
        call.db.Value("SELECT owner_id FROM tags WHERE id = ? AND play_id = ?", {id, call.Text("play_id")});
    if (!owner.isValid()) throw Refusal("unknown tag");
    return {id, owner.toString()};
}

// Only the tag's author may change it.
Tag Owned(const Call& call) {
    const Tag tag = Named(call);
    if (call.UserId() != tag.ownerId) throw Refusal("not the tag's owner");
    return tag;
}

OnlineTagJson UpdateOnlineTagOwner(const Call& call) {
    // Owned is called while the values are gathered, so a Refusal for an unknown tag or a wrong
    // user comes before the UPDATE runs.
    call.db.Run(
        "UPDATE tags SET name = ?, tag_trun = ?, tag_process = ?, tag_comment = ?, updated_at = ? WHERE id = "
        "?",
        {call.Text("name"), call.Int("tag_trun", 0), call.Text("tag_process"), call.Text("tag_comment"),
         call.now, Owned(call).id});
    return GetOnlineTagPlayList(call);
}

OnlineTagJson UpdateOnlineTagDelete(const Call& call) {
    call.db.Run("DELETE FROM tags WHERE id = ?", {Owned(call).id});
    return GetOnlineTagPlayList(call);
}

// A user counts once for each tag and kind; `count` is run only for the first time.
OnlineTagJson Vote(const Call& call, const char* kind, Sql count) {
    const Tag tag = Named(call);
    const QString voter = call.UserId();
    if (voter == tag.ownerId) throw Refusal("the tag's owner cannot do that");
    // A repeated vote is ignored and changes 0 rows, so the count is left alone and the list is
    // still sent as usual. The kind is part of the vote: a user who sends "like" twice and "ng"
    // once adds 1 to like_count and 1 to ng_count.
    if (call.db.Run("INSERT OR IGNORE INTO tag_votes (tag_id, generate_id, kind) VALUES (?, ?, ?)",
                    {tag.id, voter, kind}) > 0) {
        call.db.Run(count, {tag.id});
    }
    return GetOnlineTagPlayList(call);
}

// Each like is worth coins to the tag's author.
OnlineTagJson UpdateOnlineTagLikeUP(const Call& call) {
    return Vote(call, "like", "UPDATE tags SET like_count = like_count + 1 WHERE id = ?");
}

// Only counted: the game itself keeps the tag from the player who hid it.
OnlineTagJson UpdateOnlineTagNG(const Call& call) {
    return Vote(call, "ng", "UPDATE tags SET ng_count = ng_count + 1 WHERE id = ?");
}

OnlineTagLikeJson GetOnlineTagOwnerLikeList(const Call& call) {
    return {
        .onlineTagList = call.db.Select<OnlineTagLikeDto>(
            "SELECT like_count, like_get FROM tags WHERE owner_id = ? ORDER BY id", {call.Text("owner_id")})};
}

OnlineTagJson UpdateOnlineTagLikeGET(const Call& call) {
    // Covers all tags of the owner at once: a tag with like_count 7 and like_get 4 ends with 7 in
    // both, and the two differ again only after the next like.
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
