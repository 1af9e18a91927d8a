/*
 * Checks the content and report actions from both ends: rows written with SQL are read back
 * through the client's calls, and reports sent by the client are looked up in the store. Calls
 * that return data go through Await, while reports are sent without waiting, so Deliver has to run
 * before their effect is read. The player is "ann" unless PlayAs changes it, and the server's
 * clock is compared as server.now.
 */
#include "persistence/webapi/commerce_api.h"
#include "persistence/webapi/content_api.h"
#include "persistence/webapi/game_history_api.h"
#include "persistence/webapi/online_record_api.h"
#include "persistence/webapi/report_api.h"
#include "persistence/webapi/server_url.h"
#include "persistence/webapi/web_request_extensions.h"
#include "platform/device.h"
#include "tests/server/signed_up.h"

namespace {

using ContentActions = SignedUp;
using namespace BM;

TEST_F(ContentActions, TheTablesOfTheOperatorAreServed) {
    // The second tip has 0 in its second column and must not be listed, so the joined column below
    // is "6.25" alone.
    server.Sql().Run("INSERT INTO tips VALUES (1, 1, 0, '棒銀', 'Go', 6.25), (2, 0, 0, 'off', '', 1)");
    server.Sql().Run("INSERT INTO ad_placements (spot, type, percent) VALUES (90, 1, 100)");
    server.Sql().Run("INSERT INTO incentives (id, active, title) VALUES (1, 1, 'old'), (2, 1, 'new')");
    server.Sql().Run(
        "INSERT INTO events (event_id, language, title, starts_at, ends_at) VALUES (99, 2, 'Spring', 'a', "
        "'z')");

    EXPECT_EQ(Column(Await<TipsJson>(Tips::GetTips).value().TipsList, &TipsDto::time_count), "6.25");
    // The insert names no active column, so the true expected below comes from the table's
    // default. Taking the last entry picks the new row whatever stands before it.
    const Ad::AdDto ad = Await<Ad::AdJson>(Ad::GetAdList).value().adList.last();
    EXPECT_EQ(std::tuple(ad.spot, ad.type, ad.active, ad.percent), std::tuple(90, 1, true, 100));
    EXPECT_EQ(
        Column(Await<IncentiveJson>(Incentive::GetIncentiveList).value().incentiveList, &IncentiveDto::title),
        "new old");
    const auto events = Await<UserEventMasterJson>(UserEventMasterGet::GetUserEventMasterList).value();
    const UserEventMaster event = events.userEventMasterList.last();
    // The three fields run together: "Spring", then start "a", then end "z".
    EXPECT_EQ(event.text_title + event.start_dateTime + event.end_dateTime, "Springaz");
    EXPECT_EQ(DateTime::TryParse(events.serverDateTime), server.now);
    EXPECT_EQ(Await<TimeJson>(Time::GetDatabaseTime).value().DatabaseTime(), server.now);
}

TEST_F(ContentActions, AGeneralSettingThatIsNoWholeNumberIsRefusedWhenWrittenAndLeftOutWhenRead) {
    // The refused values are a fraction, a text and 4294967296, which is 2 to the power of 32 and
    // so too large for 32 bits. Both updates and inserts are covered.
    EXPECT_THROW(server.Sql().Run("UPDATE general_settings SET int3 = 1.5 WHERE id = 5"),
                 Server::StorageFault);
    EXPECT_THROW(server.Sql().Run("UPDATE general_settings SET int2 = 'twelve' WHERE id = 6"),
                 Server::StorageFault);
    EXPECT_THROW(server.Sql().Run("UPDATE general_settings SET int1 = 4294967296 WHERE id = 6"),
                 Server::StorageFault);
    EXPECT_THROW(server.Sql().Run("INSERT INTO general_settings (id, type, int1) VALUES (40, 0, 0.5)"),
                 Server::StorageFault);
    // A whole number that fits is still accepted, so the refusals above come from the values and
    // not from the table being closed to edits.
    server.Sql().Run("UPDATE general_settings SET int1 = 7 WHERE id = 6");

    // A store that took such cells before it refused them.
    server.Sql().Run("DROP TRIGGER general_settings_fit_on_update");
    server.Sql().Run("UPDATE general_settings SET int3 = 1.5 WHERE id = 5");
    server.Sql().Run("UPDATE general_settings SET int2 = 'twelve' WHERE id = 20");
    QList<int> rows;
    // The request is built by hand to ask for type 1; Await supplies the two callbacks and turns
    // the reply into a GeneralJson.
    const auto reply = Await<GeneralJson>([](auto success, auto failure) {
        SendWebRequest(Url::General("GetGeneralList"), {{"type", "1"}}, success, failure);
    });
    for (const GeneralDto& row : reply.value().generalList) rows.append(row.id);
    EXPECT_FALSE(rows.contains(5));
    EXPECT_FALSE(rows.contains(20));
    // A bad row costs only itself: the other settings still arrive.
    EXPECT_GT(rows.size(), 5);
    EXPECT_TRUE(log.Holds("leaves out general setting 5: int1 to int5 are not all whole numbers of 32 bits"));
    EXPECT_TRUE(log.Holds("leaves out general setting 20: "));
}

TEST_F(ContentActions, APresentIsClaimedOnceByItsOwnerInItsTime) {
    server.Sql().Run("DELETE FROM presents");
    server.Sql().Run(
        "INSERT INTO presents (id, generate_id, item_id, count, description, starts_at) VALUES "
        "(1, 'ann', 1, 5, 'a', '2026-01-01'), (2, 'ann', 2, 9, 'b', '2026-01-01'), "
        "(3, 'bob', 1, 5, 'c', '2026-01-01'), (4, 'ann', 1, 5, 'later', '2027-01-01')");
    // Gives the ids of the presents still open to ann, joined by spaces, with the higher id first.
    const auto waiting = [] {
        return Column(Await<PresentJson>(Present::LoadPresentList, "ann").value().presentList,
                      &PresentDto::id);
    };
    const auto claim = [](const QList<int>& ids) {
        return Await<WebReply>([](const auto&... arguments) { Present::GetPresent(arguments...); }, "ann",
                               ids)
            .has_value();
    };

    // In turn: a present of bob's beside one of ann's, one that starts only in 2027, the same id
    // twice, and no id at all.
    for (const QList<int>& ids : {QList{1, 3}, {4}, {1, 1}, QList<int>()}) EXPECT_FALSE(claim(ids));
    // Present 1 was part of two refused claims and is still waiting, so a claim takes all its
    // presents or none.
    EXPECT_EQ(waiting(), "2 1");
    EXPECT_TRUE(claim({1, 2}));
    EXPECT_FALSE(claim({1}));
    EXPECT_EQ(waiting(), "");
    const auto history = Await<PresentJson>(Present::LoadPresentHistoryList, "ann").value().presentList;
    // Present 2 with count 9 comes before present 1 with count 5.
    EXPECT_EQ(Column(history, &PresentDto::count), "9 5");
    EXPECT_EQ(history.first().Start(), server.now);
    // A start that is no date gives an empty DateTime and no failure.
    EXPECT_EQ(PresentDto{.start = "never"}.Start(), DateTime());
}

TEST_F(ContentActions, EveryReportIsFiled) {
    using namespace GameHistory;
    InsertGameNormal({});
    InsertCPUWaitCount({});
    InsertKifu({});
    InsertGameStage({});
    InsertDailyTsume({});
    InsertDiamondUse({.type_id = 4});
    InsertVideo({.type_id = 4});
    InsertAvatarBuy({});
    InsertOnlineError({});
    InsertUserEvent({});
    InsertDenshoUseHistory({});
    InsertTagHistory(1, "p");
    InsertUserSetting(1, 2, 1);
    UpdateUserSetting(1, 0, 2);
    ReportApi::InsertErrorCode(7, "", std::nullopt, {});
    ReportApi::RegisterInstallReferrer("ann", "source=a", 1'700'000'000'000, 0);
    FeedBack::Send("ann", 1, "More problems", "5.2.0");
    Ad::InsertAdvertisingId("ad-1");
    // Resolving an absolute path against the server's own URL keeps its host and port and replaces
    // the path, so this request reaches /collect on the test server.
    Http::Get(QUrl(Url::General({})).resolved(QUrl("/collect?v=1&cd=Title")).toString(), {});
    Deliver();

    // Nineteen calls were made above, each of another kind. Counting distinct actions fails both
    // when a report is dropped and when two kinds are filed under one name.
    EXPECT_EQ(server.Sql().Value("SELECT count(DISTINCT action) FROM reports"), 19);
    EXPECT_EQ(server.Sql().Value("SELECT fields ->> 'comment' FROM reports WHERE action = 'FeedBack/Send'"),
              "More problems");
    // The caller gave only type_id 4, so the name was filled in on the way to the server.
    EXPECT_EQ(server.LastField("GameHistory/InsertDiamondUse", "type_name"), "電将");
    // Compares the whole encoded body, so a renamed, missing or added field shows up, as does a
    // default that is no longer 0 or empty.
    EXPECT_EQ(Http::Encode(server.Forms("GameHistory/InsertGameNormal2").first()),
              "generate_id=ann&level=0&result=0&play_count=0&play_time=0&finish_type=0&debug=0&sub_int=0&sub_"
              "string=&app_ver=" +
                  Device::AppVersion() + "&teai=0");
}

TEST_F(ContentActions, ReportedGamesAndRewardsAreReadBack) {
    GameHistory::InsertKifu({.kifu = "7776FU", .level = 3, .play_time = 40, .oute_count = 2});
    Deliver();
    const HistoryKifuDto game =
        Await<HistoryKifuJson>(OnlineRecord::GetHistoryKifuList, 1).value().historyKifuList.at(0);
    EXPECT_EQ(std::tuple(game.kifu, game.level, game.play_time, game.oute_count),
              std::tuple("7776FU", 3, 40, 2));

    // Ends with ann as the player, and she is the one who asks for the ticker of event 12. Bob's
    // report for event 11 belongs to another event, and ann's own is not shown to her, which
    // leaves a single entry.
    for (const auto& [user, event] : {std::pair("bob", 12), {"bob", 11}, {"ann", 12}}) {
        PlayAs(user);
        GameHistory::InsertUserEvent({.event_id = event, .item_id = 5});
        Deliver();
    }
    const auto ticker = Await<UserEventHistoryJson>(UserEventMasterGet::GetUserEventHistoryList, 12)
                            .value()
                            .userEventHistoryList;
    // One entry gives "BOB" and "5"; a second one would put a space into each column.
    EXPECT_EQ(Column(ticker, &UserEventHistory::user_name) + Column(ticker, &UserEventHistory::item_id),
              "BOB5");
}

}  // namespace
