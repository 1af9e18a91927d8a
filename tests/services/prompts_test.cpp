/*
 * Presets the saved counters just short of a threshold, plays a won game or opens the title, and
 * checks which prompt appears. Each prompt is then answered by tapping, and the traces are read
 * back: opened links, saved flags and counters, and rows in the server's tables. The update offers
 * come either from the server's settings or straight from the sync signal.
 */
#include "game/normal/game_controller.h"
#include "kifu/store/taikyoku_log.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "persistence/sync/sync_events.h"
#include "tests/support/board_player.h"
#include "tests/support/test_server.h"

namespace {

Player::Options Game(const QString& locale, std::function<void()> prepare) {
    Player::Options options = GameAgainst(1, false, std::move(prepare));
    options.locale = locale;
    return options;
}

// DebugWin has to wait for the player's turn, and the second after it gives the prompt that
// follows a win time to open.
void Win(BoardPlayer& player) {
    player.WaitForTurn();
    player.Board<GameController>().DebugWin();
    player.Wait(1);
}

using PromptLook = LanguageTest;
IN_EVERY_LANGUAGE(PromptLook);

TEST_P(PromptLook, TheSecondWinAsksForAReview) {
    // One win is already counted, so the win below makes two and opens the dialog.
    BoardPlayer player(Game(GetParam(), [] { ServerSave::NewAppRateCount.Set(1); }));
    Win(player);
    player.Screenshot("winPrompt");
    player.Tap("winRateDialog/rate");
    EXPECT_EQ(player.openedLinks.size(), 1);
    EXPECT_EQ(ServerSave::NewAppRateFlg.Get(), 1);
    EXPECT_EQ(SaveData::FirstAppRateFlg.Get(), 0);
}

TEST_P(PromptLook, AnUnhappyWinnersCommentReachesTheServerAndTheWinPromptWaits) {
    TestServer server;
    BoardPlayer player(Game(GetParam(), [] {
        // This win makes both prompts due: 9 + 1 for the satisfaction question and 1 + 1 for the
        // win prompt. The question goes first, and the other count stays at 1 so that its prompt
        // is still to come.
        SaveData::SecondAppRateCount.Set(9);
        ServerSave::NewAppRateCount.Set(1);
    }));
    Win(player);
    player.Screenshot("satisfaction");
    EXPECT_FALSE(player.Sees("winRateDialog"));
    EXPECT_EQ(ServerSave::NewAppRateCount.Get(), 1);
    player.Tap("satisfaction/no");
    // Sending the empty form must leave it open and store nothing. A stored empty comment would
    // add a comma to what group_concat returns below.
    player.Tap("commentForm/send");
    player.Type("commentForm/comment", "強すぎる & slow");
    player.Screenshot("comment");
    player.Tap("commentForm/send");
    player.Tap("thanks/close");
    EXPECT_EQ(server.Sql().Value(
                  "SELECT group_concat(fields ->> 'comment') FROM reports WHERE action = 'FeedBack/Send'"),
              "強すぎる & slow");
    EXPECT_EQ(SaveData::SecondAppRateFlg.Get(), 1);
}

TEST(Prompts, AHappyWinnerIsAskedForAReviewAndAnOldHandNeverByWins) {
    BoardPlayer player(Game("ja_JP", [] {
        SaveData::SecondAppRateCount.Set(9);
        TaikyokuLog::SetKyokumenLogData({});
        ServerSave::RateDialogTitleJP = "サーバーの題";
    }));
    Win(player);
    player.Tap("satisfaction/yes");
    EXPECT_TRUE(player.Sees("rateDialog") && player.Reads("サーバーの題"));
    EXPECT_EQ(ServerSave::NewAppRateFlg.Get(), 1);
}

TEST_P(PromptLook, TheTitleAsksAtTheThirdVisitAndCountsOneInARun) {
    Player player(
        {.locale = GetParam(), .scene = "Title", .prepare = [] { SaveData::TitleAppRateCount.Set(2); }});
    player.WaitFor("rateDialog");
    player.Screenshot("rate");
    player.Tap("rateDialog/later");
    player.Tap("settings");
    player.WaitForScene("Setting");
    player.PressBack();
    player.WaitForScene("Title");
    player.Wait(1);
    // The third visit, 2 + 1, ended with the count at 0. Coming back from the settings is a visit
    // in the same run; had it counted, this would be 1.
    EXPECT_EQ(SaveData::TitleAppRateCount.Get(), 0);
    EXPECT_EQ(SaveData::AppRateFlg.Get(), 0);
}

TEST_P(PromptLook, AForcedUpdateCannotBePassed) {
    TestServer server;
    server.Sql().Run("UPDATE general_settings SET int1 = 1, int2 = 1, string1 = '99.0' WHERE id = 1");
    Player player({.locale = GetParam(), .scene = "Title"});
    player.Tap("updateOffer/store");
    player.Screenshot("update");
    EXPECT_EQ(player.openedLinks.size(), 1);
    // Following the link to the store does not dismiss the offer, and there is no button to close
    // it.
    EXPECT_TRUE(player.Sees("updateOffer") && !player.Sees("updateOffer/close"));
}

TEST(Prompts, AnUpdateIsOfferedOnceAndOnlyWhenNewerAndSwitchedOn) {
    Player player({.scene = "Title"});
    const auto opens = [&](const char* version, int show) {
        emit SyncEvents::Instance().updateOfferReceived(version, "更新", "Update", show, 0);
        player.Wait(0.1);
        return player.Sees("updateOffer");
    };
    // An older version, one that is no number and a newer one that is switched off: none opens the
    // offer, and none uses up the single showing that the next check needs.
    EXPECT_FALSE(opens("0.1", 1) || opens("x", 1) || opens("99.0", 0));
    EXPECT_TRUE(opens("99.0", 1));
    player.Tap("updateOffer/close");
    player.Tap("settings");
    player.WaitForScene("Setting");
    player.PressBack();
    player.WaitForScene("Title");
    EXPECT_FALSE(opens("99.0", 1));
}

}  // namespace
