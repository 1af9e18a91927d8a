/*
 * Drives the screens as a player would and compares what the test server received with what was
 * entered. The server is declared before the Player, so it is up when the game starts and outlasts
 * it.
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
    // An empty name and one with a dollar sign must leave the dialog open, ready for the next try.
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
    // Skipping is reported as an insert with -1, the later choice as an update with 2.
    EXPECT_EQ(server.LastField("GameHistory/InsertUserSetting", "set_value"), "-1");
    EXPECT_EQ(server.LastField("GameHistory/UpdateUserSetting", "set_value"), "2");
}

}  // namespace
