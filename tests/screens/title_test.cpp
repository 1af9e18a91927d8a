/*
 * Checks the title's dialogs, tips and first-run pages, and how settings apply, persist and close.
 * Much of the state is static, such as the server's values, the update message and the tips list,
 * so tests set it directly and then open or reopen the title, or its quit dialog, to have it read.
 * Waits run close to the timings under test, so changing a delay in the game means changing them
 * here.
 */
#include "app/shell/game_setting.h"
#include "app/shell/scene_changer.h"
#include "app/shell/store_page.h"
#include "app/shell/update_contents_dialog.h"
#include "persistence/storage/server_save.h"
#include "platform/device.h"
#include "platform/profile.h"
#include "platform/views/scroll_list_view.h"
#include "screens/title/tips_manager.h"
#include "tests/support/player.h"

namespace {

void ReopenTitle(Player& player) {
    // The scene left and the scene entered are both Title, so the name cannot tell when the change
    // is done; a fixed wait is used instead.
    SceneChanger::SceneChangeStart("Title");
    player.Wait(0.6);
}

TEST(Title, FirstRunPagesShowOnceEvenWhenNoBackgroundIsTouched) {
    Player player({.scene = "Title", .firstRun = true});
    player.Tap("firstRun/next");
    player.Tap("targets/choice0");
    // With the tap above this makes four, one for each page. No background is chosen on the way,
    // yet finishing the pages must be enough to keep them from coming back.
    for (int page = 1; page < 4; ++page) player.Tap("firstRun/next");
    // The first choice is stored as 1, not 0. The arrows page was passed without a tap and stays
    // at 0.
    EXPECT_EQ(SaveData::BegConf1Target.Get(), 1);
    EXPECT_EQ(SaveData::BegConf2MoveArrow.Get(), 0);
    ReopenTitle(player);
    EXPECT_FALSE(player.Sees("firstRun"));
}

TEST(Title, TheShopsCoverLiftsAfterHalfASecondWhileTheShopStaysHidden) {
    Player player({.scene = "Title"});
    // The two waits stand on either side of the half second: still covered at 0.45, lifted at
    // 0.55.
    player.Wait(0.45);
    EXPECT_TRUE(player.Sees("shopCover"));
    player.Wait(0.1);
    EXPECT_FALSE(player.Sees("shopCover"));
    EXPECT_FALSE(player.Sees("shop"));
}

TEST(Title, TheBackKeyTogglesTheQuitDialogWithTheServersLink) {
    Player player({.locale = "en_US", .scene = "Title"});
    player.PressBack();
    EXPECT_FALSE(player.Sees("quitDialog/link"));
    player.PressBack();
    EXPECT_FALSE(player.Sees("quitDialog"));

    ServerSave::ServerUrlButtonUse2.Set(1);
    ServerSave::ServerButtonTitleString2.Set("一●二");
    // A filled circle parts two texts, and the doubled backslash leaves a backslash and an n in
    // the string, which the button must turn into a line break. The address below ends its first
    // half in such written escapes and its second in real line ends; both must be stripped before
    // it is opened.
    ServerSave::ServerButtonTitleStringEN2.Set("a\\nb●a\\nb");
    ServerSave::ServerButtonUrlString2.Set("https://example.com/\\r\\n●https://example.com/\r\n");
    player.PressBack();
    player.Tap("quitDialog/link");
    EXPECT_EQ(player.TextOf("quitDialog/link"), "a\nb");
    EXPECT_EQ(player.openedLinks, QStringList{"https://example.com/"});
    // Following the link leaves the dialog open, so yes can still be tapped.
    player.Tap("quitDialog/yes");
    EXPECT_TRUE(player.Game().HasQuit());
}

TEST(Title, TheQuitDialogOpensOnlyWebAndStoreLinksOfTheServer) {
    Player player({.scene = "Title"});
    const LogRecorder log;
    ServerSave::ServerUrlButtonUse2.Set(1);
    ServerSave::ServerButtonTitleString2.Set("一");
    ServerSave::ServerButtonTitleStringEN2.Set("one");
    // The scheme in capitals is accepted like the small one. Of the eight links tried these three
    // get a button, and the other five are each logged once as not offered.
    const QStringList opened{"http://example.com/a", "HTTPS://example.com/b", StorePage::Url()};
    for (const QString& link : opened + QStringList{"file:///etc/passwd", "javascript:alert(1)", "ssh://host",
                                                    "/usr/bin/xterm", "smb://host/share"}) {
        ServerSave::ServerButtonUrlString2.Set(link);
        // The key toggles the dialog, so each round presses it twice: once to open it on the new
        // link and once to close it for the next round.
        player.PressBack();
        // A link that would open nothing gets no button.
        EXPECT_EQ(player.Sees("quitDialog/link"), opened.contains(link)) << link.toStdString();
        if (opened.contains(link)) player.Tap("quitDialog/link");
        player.PressBack();
    }
    EXPECT_EQ(player.openedLinks, opened);
    EXPECT_EQ(log.lines.filter("is not offered").size(), 5);
}

TEST(Title, WhatsNewShowsOnceAndOnlyForThisVersion) {
    Player player({.scene = "Title"});
    UpdateContentsDialog::FirstLogin = false;
    UpdateContentsDialog::IsOpen = true;
    UpdateContentsDialog::MessageString = "新しい背景を追加しました。";
    // The order matters. A message for another version is not shown and must not use up the
    // showing, the running version then gets its one, and the same version again gets none.
    for (const auto& [version, shown] :
         {std::pair(QString("99.0"), false), std::pair(Device::AppVersion(), true),
          std::pair(Device::AppVersion(), false)}) {
        UpdateContentsDialog::VerString = version;
        ReopenTitle(player);
        EXPECT_EQ(player.Sees("whatsNew"), shown);
        if (shown) player.Screenshot("whats-new");
    }
}

TEST(Title, TipsTakeTurnsAndLeaveOutThoseForOthers) {
    // The second tip differs in its third field, 1 where the others have 0, and must not appear.
    // The list is filled before the title opens.
    TipsManager::TipsMasterList() = {
        {1, 1, 0, "2", "", "一"}, {2, 1, 1, "2", "", "秘"}, {3, 1, 0, "2", "", "三"}};
    Player player({.scene = "Title"});
    QString shown = player.TextOf("tip");
    // Each wait spans one change of tip, so the first text and three more make four. Either tip
    // may come first, hence the two accepted orders.
    for (int turn = 0; turn < 3; ++turn) {
        player.Wait(2.55);
        shown += player.TextOf("tip");
    }
    EXPECT_TRUE(shown == "一三一三" || shown == "三一三一") << shown.toStdString();
}

TEST(Settings, ChangesApplyAtOnceAndSurviveClosingTheWindow) {
    Player player({.scene = "Setting"});
    player.Tap("language/choice1");
    EXPECT_TRUE(player.Reads("Sound and board") && player.Reads("Beginner"));
    EXPECT_EQ(Kyokumen::TeaiString[0], "Even game");
    EXPECT_TRUE(player.sounds.contains("SE_Button"));

    player.Tap("music");
    // The empty entry is the music being stopped.
    EXPECT_EQ(player.music, QStringList({"BGM_Title", ""}));
    player.Tap("effects");
    // Cleared after the switch, so that sounds from the earlier taps do not count and the two
    // changes below must be silent.
    player.sounds.clear();
    player.Tap("markStyle/choice2");
    player.Choose("hintLevel", 9);
    EXPECT_TRUE(player.sounds.isEmpty());

    // The store is opened again from its file after quitting, so the values below come from disk
    // and not from memory.
    player.Game().Quit();
    Preferences::Open(Profile::Folder() + "/preferences.json");
    EXPECT_FALSE(GameSetting::soundBGM.Get());
    EXPECT_EQ(GameSetting::goAbleMark.Get(), 2);
    EXPECT_EQ(GameSetting::hintAILevel.Get(), 9);
}

TEST(Settings, OpenAtTheAidsAndCloseTheQuestionsBeforeTheScreen) {
    Player player({.scene = "Title"});
    player.Tap("aids");
    player.WaitForScene("Setting");
    // The aids button opens the settings already scrolled to the end, where the position is 0.
    EXPECT_NEAR(player.Find<ScrollListView>("list")->VerticalNormalizedPosition(), 0, 0.01);
    player.Tap("faq");
    player.Tap("q2/heading");
    EXPECT_TRUE(player.Sees("q2_2_1") && !player.Sees("q1_1_1"));
    // The back key closes the questions first and leaves the settings up. Opened again, the
    // questions are folded, and it then takes two presses to reach the title.
    player.PressBack();
    player.Tap("faq");
    EXPECT_FALSE(player.Sees("q2_2_1"));
    player.PressBack();
    player.PressBack();
    player.WaitForScene("Title");
}

TEST(Settings, OnlinePlayOverridesThePlayers) {
    // While the game is waiting, 20 is brought down to 15 for the later player, and the saved
    // level reads 15 afterwards too. No player is needed, since these are plain stored values.
    SaveData::OnlineWaintingLevel.Set(20);
    GameSetting::isWaiting = [] { return true; };
    EXPECT_EQ(GameSetting::firstPlayer.Get(), -1);
    EXPECT_EQ(GameSetting::laterPlayer.Get(), 15);
    EXPECT_EQ(SaveData::OnlineWaintingLevel.Get(), 15);
}

}  // namespace
