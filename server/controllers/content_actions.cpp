/*
 * Answers requests for content that the server's tables hold, such as settings, tips and events,
 * and for the server's clock. A handler runs one SELECT and puts the rows into the list of its
 * reply record, while the table at the end binds it to the action name that a request carries.
 * Nothing here writes to the database, so the handlers can be called in any order.
 */
#include "persistence/wire/commerce_records.h"
#include "persistence/wire/content_records.h"
#include "server/core/actions.h"

namespace Server {
namespace {

constexpr int kTickerLength = 30;

// A row whose numbers are not all 32-bit integers, which a store may hold from before it refused them, is
// left out, so that the game reads the others.
BM::GeneralJson GetGeneralList(const Call& call) {
    // Rows of type 0 go to every caller: type 1 gets those of types 0 and 1, type 2 those of types
    // 0 and 2.
    const int type = call.Int("type", 1, 2);
    for (const auto& row :
         call.db.Rows("SELECT id FROM general_settings_unfit JOIN general_settings USING (id) "
                      "WHERE type IN (0, ?) ORDER BY id",
                      {type})) {
        call.log(Log::Level::Error,
                 QString("Server: General/GetGeneralList from %1 leaves out general setting %2: int1 to int5 "
                         "are not all whole numbers of 32 bits")
                     .arg(call.from.toString(), row.value(0).toString()));
    }
    // Leaves out the same ids that the loop above has logged. An id of NULL in
    // general_settings_unfit would empty this list, since NOT IN is then true for no row.
    return {.generalList = call.db.Select<BM::GeneralDto>(
                "SELECT id, int1, int2, int3, int4, int5, string1, string2, string3, string4, string5 "
                "FROM general_settings WHERE type IN (0, ?) AND id NOT IN (SELECT id FROM "
                "general_settings_unfit) "
                "ORDER BY id",
                {type}),
            .serverDateTime = Database::TimeText(call.now)};
}

BM::TimeJson GetDatabaseTime(const Call& call) { return {.database_time = Database::TimeText(call.now)}; }

BM::TipsJson GetTips(const Call& call) {
    return {.TipsList = call.db.Select<BM::TipsDto>(
                "SELECT id, active, target, title, message, seconds FROM tips WHERE active ORDER BY id")};
}

BM::UserEventMasterJson GetUserEventMaster(const Call& call) {
    // Inactive and ended events go out too, with `active`, `starts_at` and `ends_at` to tell them
    // apart, unlike tips, which are filtered here.
    return {
        .userEventMasterList = call.db.Select<UserEventMaster>(
            "SELECT active, event_id, language, event_type, title, message, period, attention, starts_at, "
            "ends_at, app_ver FROM events ORDER BY event_id, language"),
        .serverDateTime = Database::TimeText(call.now)};
}

// The rewards that other players have reported, newest first.
BM::UserEventHistoryJson GetUserEventHistory(const Call& call) {
    // The cast is needed because ->> gives text for a JSON string, and SQLite holds the text '12'
    // unequal to the integer 12. A report without a generate_id compares as NULL and drops out.
    return {
        .userEventHistoryList = call.db.Select<UserEventHistory>(
            "SELECT fields ->> 'item_id', fields ->> 'user_name' FROM reports "
            "WHERE action = 'GameHistory/InsertUserEvent2' AND CAST(fields ->> 'event_id' AS INTEGER) = ? "
            "AND fields ->> 'generate_id' != ? ORDER BY id DESC LIMIT ?",
            {call.Int("event_id"), call.Text("generate_id"), kTickerLength})};
}

BM::Ad::AdJson GetAdList(const Call& call) {
    return {.adList = call.db.Select<BM::Ad::AdDto>(
                "SELECT spot, type, active, percent, language FROM ad_placements ORDER BY id")};
}

BM::IncentiveJson GetIncentiveList(const Call& call) {
    return {.incentiveList = call.db.Select<BM::IncentiveDto>("SELECT * FROM incentives ORDER BY id")};
}

const Actions actions{{"General/GetGeneralList", GetGeneralList},
                      {"Time/GetDatabaseTime", GetDatabaseTime},
                      {"Tips/GetTips", GetTips},
                      {"UserEventMaster/GetUserEventMaster", GetUserEventMaster},
                      {"UserEventMaster/GetUserEventHistory", GetUserEventHistory},
                      {"Ad/GetAdList", GetAdList},
                      {"Incentive/GetIncentiveList", GetIncentiveList}};

}  // namespace
}  // namespace Server
