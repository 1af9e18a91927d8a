/*
 * Collects the openings that players report and answers statistics about them. Senkei/Send fills
 * game_openings, from which come the games of an opening and the split of rook styles.
 * SenkeiRate/Send fills opening_counts, a separate tally by opening and day that the rates are
 * summed from, so neither report shows up in the other's figures.
 */
#include "persistence/wire/statistics_records.h"
#include "server/core/actions.h"

namespace Server {
namespace {

// The id under which opening_counts tallies every report, whatever its openings. SendSenkei drops
// 0 as no opening, so the two uses do not meet.
constexpr int kAllGames = 0;
constexpr int kGamesOfAnOpening = 300;

SenkeiJson SendSenkei(const Call& call) {
    QList<int> openings;
    for (const char* field :
         {"senkei_id_1", "senkei_id_2", "senkei_id_3", "kakoi_id_1", "kakoi_id_2", "kakoi_id_3"}) {
        if (const int id = call.Int(field, 0); id != 0) openings.append(id);
    }
    // A report that clashes with a row on a unique key takes that row's place instead of adding a
    // second one.
    call.db.Run(
        "REPLACE INTO game_openings (play_id, generate_id, result, opening_ids, ibifuri, ibifuri_enemy) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        {call.Text("play_id"), call.UserId(), call.Int("result"), openings, call.Int("ibifuri", 0, 1),
         call.Int("ibifuri_enemy", 0, 1)});
    return {};
}

SenkeiJson GetSenkeiIdList(const Call& call) {
    // json_each makes a row of each opening in a game's list. Grouping by play_id folds the
    // reports of both players into one, placed by the later of them.
    return {.senkeiList = call.db.Select<SenkeiDto>(
                "SELECT play_id FROM game_openings AS game, json_each(opening_ids) WHERE value = ? "
                "GROUP BY play_id ORDER BY max(game.id) DESC LIMIT ?",
                {call.Int("senkei_id"), kGamesOfAnOpening})};
}

// A report tells of both rooks, so a game that both players reported counts once.
IbifuriJson GetIbifuriList(const Call& call) {
    // `ranging` is 0, 1 or 2 for a game, and its two rooks are split accordingly: a game with 1
    // adds one to each sum, a game with 2 adds 0 and 2.
    return {.ibifuriList = call.db.Select<IbifuriDto>(
                "SELECT sum(2 - ranging), sum(ranging) "
                "FROM (SELECT max(ibifuri + ibifuri_enemy) AS ranging FROM game_openings GROUP BY play_id)")};
}

SenkeiRateJson SendSenkeiRate(const Call& call) {
    // With "3,5,3" and a win, openings 3, 5 and 0 each gain one game and one win, as DISTINCT
    // drops the repeat. WHERE true is there for SQLite's parser, which would otherwise read ON
    // CONFLICT as the condition of a join.
    call.db.Run(
        "INSERT INTO opening_counts SELECT DISTINCT value, date(?), 1, ? FROM json_each(?) WHERE true "
        "ON CONFLICT DO UPDATE SET count = count + 1, win = win + excluded.win",
        {call.now, call.Int("win", 0, 1), call.Ints("sendSenkeiData", ',') << kAllGames});
    return {};
}

// `day` is the number of days to count, today included; 0 counts all.
SenkeiRateJson GetSenkeiRateList(const Call& call) {
    const int days = call.Int("day", 0);
    // The comparison is strict, so 7 days asked for on the 20th give a cutoff of the 13th and
    // count the 14th to the 20th. The row with id 0 holds the totals of all reports.
    return {.senkeiRateList =
                call.db.Select<SenkeiRateDto>("SELECT senkei_id, sum(count), sum(win) FROM opening_counts "
                                              "WHERE day > date(?) GROUP BY senkei_id ORDER BY senkei_id",
                                              {days == 0 ? DateTime() : call.now.AddDays(-days)})};
}

const Actions actions{{"Senkei/Send", SendSenkei},
                      {"Senkei/GetSenkeiIdList", GetSenkeiIdList},
                      {"Ibifuri/GetIbifuriList", GetIbifuriList},
                      {"SenkeiRate/Send", SendSenkeiRate},
                      {"SenkeiRate/GetSenkeiRateList", GetSenkeiRateList}};

}  // namespace
}  // namespace Server
