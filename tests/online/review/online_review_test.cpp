/*
 * Drives the review of finished online games through its screens, with a test server behind them
 * and both players' accounts in turn. A game is put on the server, opened from the records tab,
 * and then replayed, saved, played on from or given tags, which are comments with moves of their
 * own tied to a turn. Checks read the texts on screen, the forms that the server received and the
 * saved data. The review, an open tag and the tag editor share one scene, so a change between them
 * loads that scene again, and the counter tells which of them is shown.
 */
#include "kifu/store/saved_games.h"
#include "online/review/online_kansou_game_controller.h"
#include "platform/scenes.h"
#include "tests/support/online_match.h"
#include "tests/support/record_fixtures.h"

namespace {

constexpr char kReview[] = "OnlineKansouGame";

// Looks the controller up on each call, because a reference kept from before would not follow the
// player into a newly loaded scene.
OnlineKansouGameController& Review(BoardPlayer& player) { return player.Board<OnlineKansouGameController>(); }

void OpenReviewAt(BoardPlayer& player, int turn) {
    OpenRecordsTab(player, 1);
    TapInto(player, "game1/review", kReview);
    Review(player).SkipToTurn(turn);
}

void Save(Player& player, const QString& button) {
    player.Tap(button);
    player.Type("saveDialog/title", "Saved");
    player.Tap("saveDialog/ok");
    player.Tap("saved/ok");
}

// Writes the row straight into the database, so the tag is there without its owner having played
// or sent anything. The turn counts from 0 while the screens count from 1: a stored 500 is listed
// as 501.
void AddTagOfRen(TestServer& server, int turn, const QString& moves) {
    server.Sql().Run(
        "INSERT INTO tags (platform, order_id, play_id, owner_id, owner_rank, name, player1_rank, "
        "player2_rank, "
        "player1_name, player2_name, tag_trun, tag_process, tag_comment, updated_at) VALUES (0, 0, 'room', "
        "'ren', "
        "'x', 'Ren Matsuo', 12, 900, '葵', 'Ren Matsuo', ?, ?, 'ここは飛車先を伸ばす方が良かった。', "
        "'2026-04-15 11:00:00')",
        {turn, moves});
}

}  // namespace

TEST(OnlineReview, WhiteSeesItTurnedPlaysOnAsWhiteAndSavesBoth) {
    TestServer server;
    server.AddOnlineGame("room", kRen, kAoi, kBishopExchange);
    BoardPlayer player(AsAoi(server));
    // A handicap left over from some other game must not reach the review: the record saved below
    // has to come out with teai 0.
    Kyokumen::SetTeaiStatus(true, Kyokumen::TEAI_5_KAKUHISYA);
    OpenReviewAt(player, 3);
    EXPECT_TRUE(Review(player).board->IsTurned());
    EXPECT_EQ(player.TextOf("farSeat/name"), "Ren Matsuo 三段");
    // The far seat shows the opponent until the flip puts the player there. The second flip
    // restores the view, so that the check after playing on tests the turned board of a player who
    // is White.
    player.Tap("flip");
    EXPECT_EQ(player.TextOf("farSeat/name") + player.TextOf("farSeat/side"), "葵 13級後手");
    player.Tap("flip");
    Save(player, "saveRecord");

    player.Tap("resume");
    player.Choose("level", 0);
    player.Tap("resumeDialog/yes");
    // The review stands at move 3, so this is move 4 and the computer's answer is move 5, which is
    // the count expected of the second saved record.
    player.Play("3122GI");
    player.WaitForTurn();
    EXPECT_TRUE(Review(player).board->IsTurned());
    player.Tap("resign");
    player.Tap("resignDialog/yes");
    Save(player, "result/save");

    const std::optional<KifuData> saved = SavedGames::KifuLoad(1), savedOn = SavedGames::KifuLoad(2);
    // Must stop the test here when a slot is empty, since the next line dereferences both. Slot 1
    // holds the whole game of 11 moves although the board stood at move 3 when it was saved.
    ASSERT_TRUE(saved && savedOn);
    const KifuData &record = *saved, &playedOn = *savedOn;
    EXPECT_EQ(std::tuple(record.count, record.order, record.result, record.teai), std::tuple(11, 1, 1, 0));
    EXPECT_EQ(record.level, -1) << "the opponent was a person, whose rank is no computer level";
    EXPECT_EQ(std::tuple(playedOn.count, playedOn.order, playedOn.level), std::tuple(5, 1, 0));
    TapInto(player, "result/toReplay", kReview);
    // Playing on has touched neither the reviewed record nor the place in it.
    EXPECT_EQ(player.TextOf("counter"), "3 / 11");
}

TEST(OnlineReview, OpensFromTheResultOfARatedWinWhichIsListedAndRanked) {
    OnlineMatch match;
    BoardPlayer& player = match.player;
    match.Start();
    // Black builds the Boat Castle, in a game that is just long enough for its openings to be reported.
    match.Play(
        "7776FU1314FU5756FU2324FU3948GI9394FU4958KI8384FU5968OU7374FU6878OU6364FU1716FU5354FU1615FU4344FU"
        "2726FU3334FU2625FU1112KY3736FU1213KY3635FU9192KY4746FU9293KY4645FU2133KE5655FU8173KE6766FU3132GI"
        "6665FU3223GI7675FU7172GI8786FU7283GI8685FU4142KI9796FU4243KI9695FU6162KI1918KY6263KI1817KY5152OU"
        "1716KY5251OU2827HI");
    match.enemy.Act("1,1,");
    // The opponent's act arrives by way of the server, so the result can be skipped to only after
    // gameEnd is set.
    player.WaitUntil([&] { return match.Game().gameEnd; });
    match.SkipToResult();
    TapInto(player, "tags", kReview);
    EXPECT_EQ(player.TextOf("counter"), "0 / 51");
    TapInto(player, "leave", "Title");

    OpenRecordsTab(player, 1);
    player.Tap("game1/detail");
    TapInto(player, "castles/opening0", "OnlineSenkeiKifu");
    EXPECT_EQ(player.TextOf("opening") + player.TextOf("game1/player/result"), "舟囲い勝");
    TapInto(player, "toTitle", "Title");
    TapInto(player, "ranking", "OnlineRanking");
    EXPECT_EQ(player.TextOf("row0/name") + player.TextOf("row0/score"), "aoi1勝");
}

TEST(Tags, OneWritesAnotherLikesAndHidesAndTheFirstCollects) {
    TestServer server;
    server.AddOnlineGame("room", kAoi, kRen, kBishopExchange);
    BoardPlayer player(AsAoi(server));
    OpenReviewAt(player, 3);
    player.Tap("showTags");
    player.Tap("tagDialog/create");
    // Nothing has been played or written yet, so the tap must send no form.
    player.Tap("saveTag");
    EXPECT_TRUE(server.Forms("OnlineTag/InsertOnlineTag").isEmpty());
    player.Play("8222HI2726FU1314FU");
    EXPECT_EQ(player.TextOf("move0"), "<color=#000000ff>▲</color>22飛");
    player.Tap("takeBack");
    player.WaitUntil([&] { return !player.Sees("move2"); });
    player.Type("commentInput", "飛車で取る");
    TapInto(player, "saveTag", kReview);
    // Of the three moves played, the one taken back is not sent. The tag starts at move 3 and has
    // two moves, which is why its reader sees "3 / 5" below.
    EXPECT_EQ(server.LastField("OnlineTag/InsertOnlineTag", "tag_process"), "8222HI2726FU");
    EXPECT_EQ(player.TextOf("counter"), "3 / 11");
    TapInto(player, "leave", "KifuplaySetUp");
    TapInto(player, "back", "Title");

    Become(kRen);
    OpenRecordsTab(player, 3);
    player.WaitFor("0/new");
    TapInto(player, "0/open", kReview);
    EXPECT_EQ(player.TextOf("counter") + player.TextOf("comment"), "3 / 5飛車で取る");
    player.Tap("like");
    // The second tap must not count again: the list shows one like afterwards, and its author
    // collects one coin.
    player.Tap("like");
    player.Wait(0.2);
    TapInto(player, "closeTag", kReview);
    // Closing the tag brings back the whole game at its start, not at the turn of the tag.
    EXPECT_EQ(player.TextOf("counter"), "0 / 11");
    TapInto(player, "leave", "KifuplaySetUp");
    EXPECT_EQ(player.TextOf("0/likes"), "1");
    EXPECT_FALSE(player.Sees("0/new"));
    player.Tap("0/hide");
    player.Tap("hideDialog/yes");
    player.WaitFor("tags/notice");

    Become(kAoi);
    const int coins = SaveData::Sakin.Get();
    TapInto(player, "back", "Title");
    player.WaitFor("likeIcon");
    player.Tap("games");
    player.WaitFor("likeDialog");
    EXPECT_EQ(SaveData::Sakin.Get(), coins + 1);
}

TEST(Tags, LikesThatTheServerHasMarkedCollectedAreCreditedAfterTheTitleHasGone) {
    TestServer server;
    server.AddOnlineGame("room", kAoi, kRen, kBishopExchange);
    AddTagOfRen(server, 3, "8222HI");
    server.Sql().Run("UPDATE tags SET like_count = 2");
    Player player({.locale = "ja_JP", .scene = "Title", .prepare = [] {
                       Become(kRen);
                       SaveData::TagSaveCount.Set(1);
                   }});
    player.WaitFor("likeIcon");
    const int coins = SaveData::Sakin.Get();
    // The reply must be held before the tap, or it could arrive while the title is still there. By
    // then the server has marked the likes as collected and will not offer them again, so a reply
    // that finds its scene gone must still credit both coins.
    server.Hang("OnlineTag/UpdateOnlineTagLikeGET");
    player.Tap("games");
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return server.HeldReplies() == 1; }));
    Scenes::Instance().Load("Setting");
    player.WaitForScene("Setting");
    server.Release();
    player.WaitUntil([&] { return SaveData::Sakin.Get() == coins + 2; });
}

TEST(Tags, AreOverwrittenWithNineMovesThatMateAndDeleted) {
    TestServer server;
    server.AddOnlineGame("room", kAoi, kRen, kBishopExchange);
    BoardPlayer player(AsAoi(server));
    OpenReviewAt(player, 11);
    player.Tap("showTags");
    player.Tap("tagDialog/create");
    player.Type("commentInput", "投了図");
    TapInto(player, "saveTag", kReview);

    player.Tap("first");
    player.Tap("showTags");
    player.Tap("tagDialog/edit");
    EXPECT_EQ(player.TextOf("commentInput"), "投了図");
    // Nine moves fill the line and the last one mates, so both notices apply at once, and taking
    // back a single move must clear both.
    player.Play("7776FU3334FU8822UM4132KI2232UM8252HI1716FU7162GI0041KI");
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees("limit") && player.Sees("lineEnd") && !player.Sees("endText"));
    player.Tap("takeBack");
    player.WaitUntil([&] { return !player.Sees("limit") && !player.Sees("lineEnd"); });
    TapInto(player, "saveTag", kReview);
    player.Tap("showTags");
    // The tag was made at move 11 and edited from the start. A single entry, now at turn 1, shows
    // that the edit replaced the old tag instead of adding another.
    EXPECT_EQ(player.Find<DropdownView>("selector")->Options(), QStringList("付箋 1手目"));
    player.Tap("tagDialog/delete");
    TapInto(player, "deleteDialog/yes", kReview);
    player.Tap("showTags");
    EXPECT_FALSE(player.Sees("selector"));
}

TEST(Tags, OthersTagsAreCheckedAndDoNotLeakIntoTheNextReview) {
    TestServer server;
    server.AddOnlineGame("room", kAoi, kRen, kBishopExchange);
    AddTagOfRen(server, 0, "");
    AddTagOfRen(server, 1, "2726FU");
    AddTagOfRen(server, 500, "");
    BoardPlayer player(AsAoi(server));
    // Marks the first tag inserted, and the list below leaves it out while it offers the other
    // two.
    SaveData::OnlineTagNGLog.Set("1_");
    OpenReviewAt(player, 2);
    player.Tap("showTags");
    EXPECT_EQ(player.Find<DropdownView>("selector")->Options(),
              QStringList({"付箋 2手目 New", "付箋 501手目 New"}));
    player.Tap("tagDialog/open");
    // The tag's move belongs to Black, but after one move it is White's turn, so the line cannot
    // be played and the tag is refused. The tag at turn 500 does open, held to the last of the 11
    // moves.
    player.Tap("refused/ok");
    player.Choose("selector", 1);
    TapInto(player, "tagDialog/open", kReview);
    EXPECT_EQ(player.TextOf("counter"), "11 / 11");

    // Leaves while the tag is still open, the case in which its comment or turn could show up in
    // the next review of the same game.
    Review(player).Title();
    player.WaitForScene("Title");
    OnlineReviewEntry::OpenFinishedGame("room", 0, 1);
    player.WaitForScene(kReview);
    EXPECT_FALSE(player.Sees("comment"));
    EXPECT_EQ(player.TextOf("counter"), "0 / 11");
    TapInto(player, "leave", "Title");
}

TEST(Tags, ShowADashForADateThatDoesNotRead) {
    TestServer server;
    server.AddOnlineGame("room", kAoi, kRen, kBishopExchange);
    AddTagOfRen(server, 2, "2726FU8384FU");
    BoardPlayer player(AsAoi(server));
    for (const auto& [stored, shown] : {std::pair("2026-04-15 11:00:00", "2026/04/15 11:00:00"),
                                        std::pair("yesterday", "-"), std::pair("", "-")}) {
        server.Sql().Run("UPDATE tags SET updated_at = ?", {stored});
        // The tab is opened anew for each date, so that the list is fetched after the update.
        OpenRecordsTab(player, 3);
        player.WaitFor("0/date");
        EXPECT_EQ(player.TextOf("0/date"), shown) << stored;
        TapInto(player, "back", "Title");
    }
}

using OnlineReviewLook = LanguageTest;

TEST_P(OnlineReviewLook, TheTagListATagTheRecordAndTheEditor) {
    TestServer server;
    server.AddOnlineGame("room", kAoi, kRen, kBishopExchange);
    AddTagOfRen(server, 2, "2726FU8384FU");
    // Likes past anybody's, as a hostile server sends them, show the most that their box holds.
    server.Sql().Run("UPDATE tags SET like_count = 2147483647");
    BoardPlayer player(AsAoi(server, "Title", GetParam()));
    OpenRecordsTab(player, 3);
    player.WaitFor("0/likes");
    EXPECT_EQ(player.TextOf("0/likes"), "999999");
    player.Screenshot("tags");
    TapInto(player, "0/open", kReview);
    player.Screenshot("tag");
    TapInto(player, "closeTag", kReview);
    player.Screenshot();
    player.Tap("showTags");
    player.Screenshot("tags");
    player.Tap("tagDialog/create");
    // Can be played from the opening position because closing the tag has put the review back to
    // move 0.
    player.Play("7776FU3334FU8822UM3122GI");
    player.Screenshot("editor");
}

IN_EVERY_LANGUAGE(OnlineReviewLook);
