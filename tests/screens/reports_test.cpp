/*
 * Walks the profile page and the settings as a player would, then compares three places that must
 * agree: the screen, the saved data and the last request the test server got. The server is
 * declared before the player in each test, so it is there when the game starts and outlives it.
 * Uploads are read back by endpoint and field name.
 */
#include "persistence/storage/save_data.h"
#include "tests/support/player.h"
#include "tests/support/test_server.h"

namespace {

TEST(MyPage, ANewNameIsCheckedStoredAndReported) {
    TestServer server;
    Player player;
    player.WaitForScene("Title");
    player.Tap("myPage");
    player.WaitForScene("MyPage");
    player.Tap("rename");
    // An empty name and one with a dollar sign are both turned down, and the dialog stays open.
    // That is why the loop and the good name after it type into the same dialog without tapping
    // rename again.
    for (const char* refused : {"", "a$b"}) {
        player.Type("nameDialog/name", refused);
        player.Tap("nameDialog/ok");
        EXPECT_TRUE(player.Sees("nameDialog"));
    }
    player.Type("nameDialog/name", "松子");
    player.Tap("nameDialog/ok");
    player.Wait(0.1);
    EXPECT_EQ(SaveData::UserName.Get(), "松子");
    EXPECT_TRUE(player.Reads("松子") && player.log.Holds("ランキング名更新"));
    EXPECT_EQ(server.LastField("Online/UpdateOnline2", "name"), "松子");
}

TEST(MyPage, ADamagedProfileShowsAndUploadsOnlyWhatReads) {
    TestServer server;
    Player player({.prepare = [] {
        // Only 3_1 and 33_3 read. The saved log has ten places, each closed by a comma: four were
        // never filled, 3_1 takes the fifth, the four entries that do not read leave theirs empty,
        // and 33_3 takes the last. Dropping an entry therefore does not move the others.
        for (const char* entry : {"3_1", "99_7", "zz_q", "5_0_1", "-1_0", "33_3"})
            SaveData::OnlineBattleLog.Set(entry);
        SaveData::OnlineCountAll.Set(2);
        // More wins than games cannot be, so 9 wins of 2 games show as 2 wins and 100%. The
        // negative streak shows as 0.
        SaveData::OnlineCountWin.Set(9);
        SaveData::OnlineWinConsective.Set(-4);
        Preferences::SetInt("OnlineRankSave", 50);
    }});
    player.WaitForScene("Title");
    // One rank, on the title, on the page and in the upload.
    player.WaitUntil([&] { return !player.TextOf("standing").isEmpty(); });
    EXPECT_TRUE(player.TextOf("standing").contains("九段")) << player.TextOf("standing").toStdString();
    player.Tap("myPage");
    player.WaitForScene("MyPage");
    EXPECT_TRUE(player.Reads("九段"));
    // Rows count from 0, so the two entries that read fill recent/0 and recent/1.
    EXPECT_TRUE(player.Sees("recent/1") && !player.Sees("recent/2"));
    EXPECT_EQ(player.TextOf("games"), "2戦 2勝");
    EXPECT_TRUE(player.TextOf("winShare").endsWith(" 100%"));
    EXPECT_TRUE(player.TextOf("streak").startsWith("0"));
    EXPECT_EQ(SaveData::OnlineBattleLog.Get(), ",,,,3_1,,,,,33_3,");
    EXPECT_EQ(player.log.lines.filter("does not read and is dropped").size(), 4) << "once each";
    player.Tap("rename");
    player.Type("nameDialog/name", "松子");
    player.Tap("nameDialog/ok");
    player.Wait(0.1);
    EXPECT_EQ(server.LastField("Online/UpdateOnline2", "log_battle"), ",,,,3_1,,,,,33_3,");
    // The stored rank of 50 goes out as 33, the number behind the 九段 seen on both screens.
    EXPECT_EQ(server.LastField("Online/UpdateOnline2", "rank"), "33");
}

TEST(Settings, ABackgroundIsReportedWhenSkippedAndWhenChanged) {
    TestServer server;
    Player player({.firstRun = true});
    player.WaitForScene("Title");
    player.Tap("firstRun/skip");
    player.Tap("settings");
    player.WaitForScene("Setting");
    player.Tap("backgrounds/choice2");
    player.Tap("back");
    player.WaitForScene("Title");
    // Skipping the first-run pages sends -1 to the insert endpoint, while the later choice goes to
    // the update endpoint. Each keeps its own last value, so both can be checked at the end.
    EXPECT_EQ(server.LastField("GameHistory/InsertUserSetting", "set_value"), "-1");
    EXPECT_EQ(server.LastField("GameHistory/UpdateUserSetting", "set_value"), "2");
}

}  // namespace
