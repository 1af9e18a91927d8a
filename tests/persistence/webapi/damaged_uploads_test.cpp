#include "persistence/webapi/game_history_api.h"
#include "persistence/webapi/online_api.h"
#include "persistence/webapi/online_tag_api.h"
#include "platform/stored_json.h"
#include "tests/server/signed_up.h"

namespace {

using DamagedUploads = SignedUp;

// What goes to the server is what the screens read, never the store as it stands.
TEST_F(DamagedUploads, SendWhatReads) {
    Preferences::SetInt("OnlineCountAllSave", 2);
    Preferences::SetInt("OnlineCountWinSave", 9);
    Preferences::SetInt("OnlineWinConsectiveSave", -4);
    Online::UpdateAll();
    Deliver();
    EXPECT_EQ(server.LastField("Online/UpdateOnline2", "count_all"), "2");
    EXPECT_EQ(server.LastField("Online/UpdateOnline2", "count_win"), "2");
    EXPECT_EQ(server.LastField("Online/UpdateOnline2", "win_consective"), "0");

    // A piece of the hidden tags that does not read no longer costs the whole list.
    SaveData::OnlineTagNGLog.Set("2_4x_40_");
    bool listed = false;
    OnlineTag::GetOnlineTagAllList(SaveData::OnlineTagNGLog.Get(),
                                   [&](const OnlineTagJson&) { listed = true; });
    TestClock::RunFrames(2);
    EXPECT_TRUE(listed);
    EXPECT_EQ(server.LastField("OnlineTag/GetOnlineTagAllList", "ng_id"), "2_40_");
}

// A kept report that is damaged costs only itself: the good one beside it is sent, and a report kept after
// them does not lose it.
TEST_F(DamagedUploads, ADamagedKeptReportCostsOnlyItself) {
    const auto run = [](const char* id, const char* moves) {
        return QString(R"({"report_id":"%1","generate_id":"%2","moves":%3,"end_type":0,"play_count":3,)"
                       R"("play_time":40})")
            .arg(id, SaveData::GenerateId.Get(), moves);
    };
    for (const char* damaged : {"1e400", "2.5", "\"7\""}) {
        SCOPED_TRACE(damaged);
        SaveData::DailyTsumeUnsent.Set('[' + run("good", "10") + ',' + run("bad", damaged) + ']');
        BM::GameHistory::KeepDailyTsume({.moves = 4, .end_type = 1, .play_count = 2, .play_time = 9});
        EXPECT_EQ(StoredJson::Parse(SaveData::DailyTsumeUnsent.Get()).size(), 3u);
        BM::GameHistory::SendKeptDailyTsumes();
        TestClock::RunFrames(2);
        EXPECT_EQ(SaveData::DailyTsumeUnsent.Get(), "[]");
        EXPECT_TRUE(log.Holds("does not read and is dropped"));
        const auto filed = server.Sql().Value(
            "SELECT count(*) FROM reports WHERE action = 'GameHistory/InsertDailyTsume' AND fields ->> "
            "'report_id' = 'good'");
        EXPECT_EQ(filed.toInt(), 1);
    }
    EXPECT_EQ(server.Forms("GameHistory/InsertDailyTsume").size(), 6);
}

}  // namespace
