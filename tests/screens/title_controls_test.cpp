/*
 * Starts games from the title's quick start and works the developer panel behind it, checking that
 * each choice reaches the board, the saved data or the title itself. The panel is unlocked in two
 * ways: by a mark in the test server's users table, or by setting the debug flag in the saved data
 * before the title opens. A game of computer against computer needs its sides chosen in the panel
 * first, and the panel closed before the quick start is tapped.
 */
#include "app/shell/scene_changer.h"
#include "app/shell/shogi_singleton.h"
#include "game/loop/game_move_controller.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "tests/support/board_player.h"
#include "tests/support/test_server.h"

namespace {

using TitleControls = LanguageTest;

TEST_P(TitleControls, TheQuickStartTakesItsHandicap) {
    BoardPlayer player({.locale = GetParam(), .scene = "Title"});
    EXPECT_FALSE(player.Sees("developerButton"));
    player.Tap("quick");
    player.Choose("quickStart/handicap", Kyokumen::TEAI_2_KAKU);
    player.Screenshot("quick");
    player.Tap("quickStart/start");
    player.WaitForScene("NormalGame");
    // In an even game 88 holds a bishop, so an empty square shows that the handicap reached the
    // board. The pawn move after it shows that the game is in play.
    EXPECT_EQ(player.Square("88").komaInf, EMPTY);
    player.Play("7776FU");
}

TEST_P(TitleControls, AUserWhomTheServerMarksGetsTheDeveloperControls) {
    TestServer server;
    server.AddUser("developer");
    // The update has no condition and marks the users present, so the user must be added first.
    // The player's own id is set to the same name in prepare, before the game starts and meets the
    // server.
    server.Sql().Run("UPDATE users SET debug = 1");
    BoardPlayer player({.locale = GetParam(), .prepare = [] { SaveData::GenerateId.Set("developer"); }});
    player.WaitForScene("Title");
    for (const char* button :
         {"developerButton", "developer/diamonds", "developer/raiseRate", "developer/selfPlay"})
        player.Tap(button);
    EXPECT_EQ(SaveData::Diamond.Get(), 100);
    // The rate comes with its grade on a line above it: 300 reads as 24級.
    EXPECT_EQ(player.TextOf("developer/rate"), "24級\n300");
    EXPECT_TRUE(player.TextOf("standing").contains("300")) << "the title follows the rate at once";
    // The choice is one above the index of the name: 2 for black comes back as PlayerName(1) on
    // the far seat, and 4 for white as PlayerName(3) on the near one.
    player.Choose("developer/black", 2);
    player.Choose("developer/white", 4);
    player.Screenshot("developer");
    for (const char* button :
         {"developer/mediation", "testAdapters/close", "developer/close", "quick", "quickStart/start"})
        player.Tap(button);
    player.WaitForScene("NormalGame");
    // Both sides are named as the computers they are, and neither is offered a hint.
    const QString prefix = "CPU ";
    EXPECT_EQ(player.TextOf("farSeat/name"), prefix + ShogiSingleton::PlayerName(1));
    EXPECT_EQ(player.TextOf("nearSeat/name"), prefix + ShogiSingleton::PlayerName(3));
    EXPECT_FALSE(player.Find<ButtonView>("hint")->Interactable());
    EXPECT_FALSE(player.Sees("hintAppeal"));
    // Nobody taps the board here, so four entries in its log can only come from the two computers
    // moving by themselves.
    player.WaitUntil([&] { return player.Board().log.size() >= 4; });
    player.Screenshot("selfPlay");

    SceneChanger::SceneChangeStart("Title");
    player.WaitForScene("Title");
    player.Tap("developerButton");
    player.Tap("developer/review");
    player.WaitForScene("KansouGame");
}

IN_EVERY_LANGUAGE(TitleControls);

TEST(TitleDeveloperOverlay, IsTheMatchingCoverWithItsWayOut) {
    Player player({.scene = "Title", .prepare = [] {
                       // No server marks this user: the flag alone brings up the developer button.
                       SaveData::DebugMode = true;
                       ServerSave::OnlineMatchingForceEscapeTime.Set(1);
                   }});
    player.Tap("developerButton");
    player.Tap("developer/overlay");
    // The cover's cancel button is waited for and not expected at once. After it is tapped the
    // whole cover must be gone, or the title beneath could not be reached.
    player.WaitUntil([&] { return player.Sees("matching/cancel"); });
    player.Tap("matching/cancel");
    EXPECT_FALSE(player.Sees("matching"));
}

}  // namespace
