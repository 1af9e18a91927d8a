/*
 * Serves the archive of finished online games and takes in games that devices report. The list
 * handlers end in Records, which runs a single query over online_records; some go through Page
 * first, which adds a limit and an offset. Send is the only handler that writes, and it uses
 * GetOnlineRecordPlayIDOnlyList both to see whether the record exists and to form its reply.
 */
#include "kifu/codec/packed_kifu.h"
#include "protocol/hub_messages.h"
#include "server/core/actions.h"
#include "server/hub/game_archive.h"

// The finished online games. Lists run from the newest to the oldest.
namespace Server {
namespace {

// 64 bits wide, so that the offset is too: a large page number times 30 would overflow an int.
constexpr qint64 kPageLength = 30;
// About a hundred years, which keeps the cutoff that RecentGamesOf counts back from now an
// ordinary date.
constexpr int kMostDays = 36500;

OnlineRecordJson Records(const Call& call, Sql query, const Database::Values& values) {
    return {.onlineRecordList = call.db.Select<OnlineRecordDto>(query, values)};
}

// `query` ends in its limit and offset.
OnlineRecordJson Page(const Call& call, Sql query, const Database::Values& values) {
    // The two values go behind those of the query, so its last two placeholders must be the limit
    // and the offset, in that order. Page 0 is the first; page 2 gives LIMIT 30 OFFSET 60.
    return Records(call, query, values + Database::Values{kPageLength, kPageLength * call.Int("page", 0)});
}

OnlineRecordJson RecentGamesOf(const Call& call, const QStringList& users) {
    // json_each lets one placeholder take any number of users, and an empty list finds no games.
    // The id settles equal times; without it, such games could change places between two requests,
    // and a page could repeat or miss one.
    return Page(call,
                "SELECT * FROM online_records WHERE generate_id IN (SELECT value FROM json_each(?)) "
                "AND datetime(insert_datetime) >= ? ORDER BY insert_datetime DESC, id DESC LIMIT ? OFFSET ?",
                {users, call.now.AddDays(-call.Int("days", 0, kMostDays))});
}

OnlineRecordJson GetOnlineRecordListDays(const Call& call) {
    return RecentGamesOf(call, {call.Text("generate_id")});
}

// An entry is a user id, "_" and a platform.
OnlineRecordJson GetOnlineRecordListGenerateIDHst(const Call& call) {
    QStringList users;
    // Cuts at the last separator, so an id that has one itself stays whole: "ab_cd_1" gives
    // "ab_cd". An entry without a separator is kept as it is, since left() returns the whole
    // string for -1.
    for (const QString& entry : call.Text("generateIdHstJoin").split(',', Qt::SkipEmptyParts))
        users.append(entry.left(entry.lastIndexOf(ServiceDefinition::Define::SplitId)));
    return RecentGamesOf(call, users);
}

OnlineRecordJson GetOnlineRecordKifuList(const Call& call) {
    return Records(call, "SELECT * FROM online_records WHERE id = ?", {call.Int("id")});
}

// Each game once, told from the side that built the opening.
OnlineRecordJson GetOnlineRecordPlayIdList(const Call& call) {
    // Commas are put around both the stored list and the wanted id, so that only whole ids match:
    // 2 is not found in ",12,3,", though the bare digit would be. The opening is tested before the
    // grouping, so min(id) chooses among the sides that have it; if both do, the older row is
    // shown.
    return Page(call,
                "SELECT * FROM online_records WHERE id IN (SELECT min(id) FROM online_games "
                "WHERE play_id IN (SELECT value FROM json_each(?)) AND instr(',' || senkei_id || ',', ?) "
                "GROUP BY play_id) ORDER BY insert_datetime DESC, id DESC LIMIT ? OFFSET ?",
                {call.Text("play_id_list").split(','), QString(",%1,").arg(call.Int("senkei_id"))});
}

OnlineRecordJson GetOnlineRecordListMatchName(const Call& call) {
    // instr takes % and _ as plain characters, which LIKE would not. An empty name is found in
    // every name and so lists all games.
    return Page(call,
                "SELECT * FROM online_records WHERE instr(lower(name), lower(?)) "
                "ORDER BY insert_datetime DESC, id DESC LIMIT ? OFFSET ?",
                {call.Text("name")});
}

OnlineRecordJson GetOnlineRecordPlayIDOnlyList(const Call& call) {
    // A game has a record for each side under the same play_id, and play_order tells them apart.
    return Records(call, "SELECT * FROM online_records WHERE play_id = ? AND play_order = ? ORDER BY id",
                   {call.Text("play_id"), call.Int("play_order")});
}

OnlineRecordJson GetOnlineRecordListID(const Call& call) {
    // Ids that are not in the archive are passed over without an error, and the order is by id,
    // not that of the request.
    return Records(
        call, "SELECT * FROM online_records WHERE id IN (SELECT value FROM json_each(?)) ORDER BY id DESC",
        {call.Ints("idJoin", ',')});
}

OnlineRecordJson GetOnlineRecordAllKifuList(const Call& call) {
    // Not paged: the reply holds every game of the player.
    return Records(call, "SELECT * FROM online_records WHERE generate_id = ? ORDER BY id DESC",
                   {call.Text("generate_id")});
}

// The hub records the games itself, and what it has written stays.
OnlineRecordJson Send(const Call& call) {
    const OnlineRecordDto record{.play_id = call.Text("play_id"),
                                 .generate_id = call.UserId(),
                                 .generate_id_enemy = call.Text("generate_id_enemy"),
                                 .name = call.Text("name"),
                                 .name_enemy = call.Text("name_enemy"),
                                 .play_order = call.Int("play_order", 0, 1),
                                 .kifu = call.Text("kifu"),
                                 .rank = call.Int("rank"),
                                 .rank_enemy = call.Int("rank_enemy"),
                                 .result = call.Int("result"),
                                 .play_count = call.Int("play_count", 0),
                                 .play_time = call.Int("play_time", 0),
                                 .senkei_id = call.Text("senkei_id"),
                                 .avatar = call.Text("avatar"),
                                 .avatar_enemy = call.Text("avatar_enemy"),
                                 .platform = call.Int("platform"),
                                 .platform_enemy = call.Int("platform_enemy")};
    // Comes before the lookup, so a game that is already stored is checked as well, and a refusal
    // leaves the archive untouched.
    if (!PackedKifu::Validate(record.kifu.toStdString())) throw Refusal("illegal moves");
    // The first record for a play_id and play_order wins; sending the same side again stores
    // nothing.
    if (GetOnlineRecordPlayIDOnlyList(call).onlineRecordList.isEmpty())
        GameArchive::Store(call.db, record, call.now);
    // Read again, not built from `record`, so the reply shows what the archive holds. For a
    // repeated game that may differ from the form just sent.
    return GetOnlineRecordPlayIDOnlyList(call);
}

// The text is the name that requests use, and it need not match the function:
// GetOnlineRecordKifuList answers to a name ending in AddPlatform. Renaming a function is
// harmless, changing a text cuts off its callers.
const Actions actions{{"OnlineRecord/GetOnlineRecordListDays", GetOnlineRecordListDays},
                      {"OnlineRecord/GetOnlineRecordListGenerateIDHst", GetOnlineRecordListGenerateIDHst},
                      {"OnlineRecord/GetOnlineRecordKifuListAddPlatform", GetOnlineRecordKifuList},
                      {"OnlineRecord/GetOnlineRecordPlayIdList", GetOnlineRecordPlayIdList},
                      {"OnlineRecord/GetOnlineRecordListMatchName", GetOnlineRecordListMatchName},
                      {"OnlineRecord/GetOnlineRecordPlayIDOnlyList", GetOnlineRecordPlayIDOnlyList},
                      {"OnlineRecord/GetOnlineRecordListID", GetOnlineRecordListID},
                      {"OnlineRecord/GetOnlineRecordAllKifuList", GetOnlineRecordAllKifuList},
                      {"OnlineRecord/Send", Send}};

}  // namespace
}  // namespace Server
