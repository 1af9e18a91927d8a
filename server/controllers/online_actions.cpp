/*
 * Keeps the players' online profiles, tells a player which hub to use and counts who is looking
 * for an opponent. GetOnlineInfoList runs UpdateOnline first, which answers through GetOnline, so
 * asking for the online info also rewrites the profile. It then stamps matching_at, and
 * GetOnlineStatus reads those stamps to sort recent searchers into bands by rate.
 */
#include "persistence/wire/online_records.h"
#include "server/core/actions.h"
#include "server/hub/game_archive.h"
#include "tables/online_master.h"

namespace Server {
namespace {

constexpr int kOnlineSettingsRow = 8;
constexpr int kOnlyHub = 1;
// A player counts as online for this long after setting out to find an opponent.
constexpr int kOnlineMinutes = 10;

OnlineJson GetOnline(const Call& call) {
    QList<OnlineDto> found;
    if (const auto profile = GameArchive::Profile(call.db, call.Text("generate_id"))) found.append(*profile);
    return {.onlineList = found};
}

OnlineJson UpdateOnline(const Call& call) {
    const QString user = call.UserId();
    // The UPDATE below changes nothing for a user without a row, so one is made first. IGNORE
    // leaves an existing row alone; REPLACE would lose the columns that the UPDATE does not set,
    // such as matching_at.
    call.db.Run("INSERT OR IGNORE INTO profiles (generate_id) VALUES (?)", {user});
    call.db.Run(
        "UPDATE profiles SET name = ?, language = ?, app_ver = ?, rank = ?, rate = ?, count_all = ?, "
        "count_win = ?, "
        "win_consective = ?, tactics = ?, log_battle = ?, icon = ?, information = ?, koban = ?, douka = ?, "
        "densho = ?, updated_at = ? WHERE generate_id = ?",
        {call.Text("name"), call.Text("language"), call.Text("app_ver"), call.Int("rank"), call.Int("rate"),
         call.Int("count_all"), call.Int("count_win"), call.Int("win_consective"), call.Int("tactics"),
         call.Text("log_battle"), call.Text("icon"), call.Text("information"), call.Int("koban"),
         call.Int("douka"), call.Int("densho"), call.now, user});
    return GetOnline(call);
}

Shogi::OnlineInfoJson GetOnlineInfoList(const Call& call) {
    // Has to come before the stamp, which needs the profile's row to exist. Its reply is not used.
    UpdateOnline(call);
    call.db.Run("UPDATE profiles SET matching_at = ? WHERE generate_id = ?", {call.now, call.UserId()});
    return {.onlineInfoList = call.db.Select<Shogi::OnlineInfoDto>(
                "SELECT int1, int2, string1, string2, string3 FROM general_settings WHERE id = ?",
                {kOnlineSettingsRow}),
            .server_no = call.isPlaying(call.UserId()) ? kOnlyHub : 0,
            .mst_server_no = kOnlyHub,
            .friend_server_no = kOnlyHub};
}

Shogi::OnlineStatusJson GetOnlineStatus(const Call& call) {
    // One entry for each band, made up front, so that a band without players still has its place
    // in the reply.
    QList<Shogi::OnlineStatusDto> bands(OnlineMaster::RateToLeagueArray.size());
    // At 12:00 this takes stamps later than 11:50. A player who never looked for an opponent has
    // no stamp, and a comparison with NULL leaves the row out.
    for (const Database::Row& row : call.db.Rows("SELECT rate FROM profiles WHERE matching_at > ?",
                                                 {call.now.AddMinutes(-kOnlineMinutes)})) {
        // The band serves as an index into `bands`, so RateBandOf must stay below the size of
        // RateToLeagueArray.
        ++bands[OnlineMaster::RateBandOf(row.first().toInt())].num;
    }
    return {.list = bands};
}

const Actions actions{{"Online/GetOnline", GetOnline},
                      {"Online/UpdateOnline2", UpdateOnline},
                      {"Online/GetOnlineInfoList", GetOnlineInfoList},
                      {"Online/GetOnlineStatus", GetOnlineStatus}};

}  // namespace
}  // namespace Server
