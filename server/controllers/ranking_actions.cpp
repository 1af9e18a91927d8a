/*
 * Records players' scores and ranks them by month or by day, and also serves public profiles.
 * Standings adds up the score rows of a month, and Ranking cuts that down to a top list plus the
 * asker's own row. The handlers that write do so before they call Ranking, so their replies
 * already show the change.
 */
#include "persistence/wire/statistics_records.h"
#include "server/core/actions.h"

namespace Server {
namespace {

constexpr int kListLength = 100;

// Everyone who won in the month of `time`, best first by that month or by its day; of equals, who got there
// first.
QList<BM::RankingDto> Standings(const Call& call, DateTime time, bool daily) {
    // Days are compared as text, so "01" to "31" spans any month: in February no day sorts above
    // 2024-02-29, and the upper bound need not exist.
    const QString month = time.ToString("yyyy-MM-");
    // The inner join drops scores of users without a row in ranked_users. Both sums are made in
    // either mode; `daily` only picks the one to sort by.
    return call.db.Select<BM::RankingDto>(
        "SELECT generate_id, name, sum(score) AS of_month, sum(iif(day = date(?), score_daily, 0)) AS "
        "of_day, country "
        "FROM ranking_scores JOIN ranked_users USING (generate_id) WHERE day BETWEEN ? AND ? "
        "GROUP BY generate_id ORDER BY iif(?, of_day, of_month) DESC, max(id)",
        {time, month + "01", month + "31", daily});
}

BM::RankingJson Ranking(const Call& call, DateTime time, bool daily) {
    const QString user = call.Text("generate_id");
    BM::RankingJson reply{.rankingList = QList<BM::RankingDto>()};
    // Walks the full standings, not just the top, since the asker may stand below it: the 120th of
    // 150 still gets myRanking, though the list ends at 100. myRanking is set even for a score of
    // 0, which the list leaves out.
    for (const BM::RankingDto& row : Standings(call, time, daily)) {
        if (row.generate_id == user) reply.myRanking = row;
        if ((daily ? row.score_daily : row.score) > 0 && reply.rankingList.size() < kListLength)
            reply.rankingList.append(row);
    }
    return reply;
}

BM::RankingJson GetRankingList(const Call& call) {
    return Ranking(call, call.Time("dateTimeString"), call.Int("getType", 0, 1) == 1);
}

BM::RankingJson InsertRankingList(const Call& call) {
    const QString user = call.UserId();
    // One row per user matters, because a second would double the user's sums in the join of
    // Standings. A later name or country replaces the earlier.
    call.db.Run(
        "INSERT INTO ranked_users VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET name = excluded.name, country = "
        "excluded.country",
        {user, call.Text("user_name"), call.Text("country")});
    // Each call adds a row, so a game reported twice counts twice. The day comes from the server's
    // clock.
    call.db.Run("INSERT INTO ranking_scores (generate_id, day, score, score_daily) VALUES (?, date(?), ?, ?)",
                {user, call.now, call.Int("score", 0, 1), call.Int("score_daily", 0, 1)});
    return Ranking(call, call.now, false);
}

BM::RankingJson UpDateRankingNameList(const Call& call) {
    call.db.Run("UPDATE ranked_users SET name = ? WHERE generate_id = ?",
                {call.Text("userName"), call.UserId()});
    return Ranking(call, call.now, false);
}

BM::RankingCustomUserJson GetUserProfileList(const Call& call) {
    return {.userList = call.db.Select<BM::RankingCustomUserDto>(
                "SELECT * FROM public_profiles WHERE generate_id = ?", {call.Text("generate_id")})};
}

// An empty avatar is drawn as a default one, which is what the gallery asks to be spared.
template <bool random>
BM::RankingCustomUserJson GetUserIconProfileList(const Call& call) {
    // One query serves both galleries. With `random` true, all fitting rows are shuffled before
    // the limit, so the 100 are drawn from the whole set; otherwise the latest updates come first,
    // with the id to settle ties.
    return {.userList = call.db.Select<BM::RankingCustomUserDto>(
                "SELECT shown.* FROM public_profiles AS shown JOIN profiles USING (id) WHERE shown.icon NOT "
                "IN ('', ?, ?) "
                "ORDER BY iif(?, random(), updated_at) DESC, id DESC LIMIT ?",
                {call.Text("ignore_string1"), call.Text("ignore_string2"), random, kListLength})};
}

const Actions actions{{"Ranking/GetRankingList", GetRankingList},
                      {"Ranking/InsertRankingList2", InsertRankingList},
                      {"Ranking/UpDateRankingNameList", UpDateRankingNameList},
                      {"Ranking/GetUserProfileList", GetUserProfileList},
                      {"Ranking/GetUserIconProfileListRandom", GetUserIconProfileList<true>},
                      {"Ranking/GetUserIconProfileListLatest", GetUserIconProfileList<false>}};

}  // namespace
}  // namespace Server
