/*
 * Runs the lists of online games against a local test server. A test plants games with
 * AddOnlineGame, bends single columns with SQL where it needs odd data, and then lets a Player
 * signed in as Aoi open the lists, the detail panel, the search and the exports. Replies can be
 * held back or the server stopped, which shows how the screens behave while they wait and after a
 * failure. What a list shows and what its export writes are checked against the same planted row.
 */
#include "persistence/storage/server_save.h"
#include "persistence/webapi/senkei_api.h"
#include "platform/device.h"
#include "platform/profile.h"
#include "records/browser/record_browser.h"
#include "tests/support/record_fixtures.h"

namespace {

// Call this after the games are added, since the update reaches only rows that exist; the tests
// here also build their Player first. The 3725 seconds appear in the detail panel as 01:02:05
// (3600 + 120 + 5), and the report of opening 5 gives that opening a game to list.
void ReportOpenings(TestServer& server) {
    server.Sql().Run(
        "UPDATE online_games SET senkei_id = '1,201,5,202', play_time = 3725 WHERE play_order = 0");
    ASSERT_TRUE(Await<SenkeiJson>(Senkei::SendSenkei,
                                  Senkei::Report{.generate_id = "aoi", .play_id = "room", .senkei_id_1 = 5}));
    ASSERT_TRUE(Await<SenkeiRateJson>(SenkeiRate::SendSenkeiRate, QString("5,201"), 1));
}

}  // namespace

TEST(OnlineLists, LeadFromOneToAnotherAndBackToTheTabs) {
    TestServer server;
    server.AddOnlineGame("room", kAoi, kRen, kBishopExchange);
    Player player(AsAoi(server));
    ReportOpenings(server);
    OpenRecordsTab(player, 1);
    player.Tap("game1/detail");
    EXPECT_EQ(player.TextOf("winner"), "葵(先手)の勝ち");
    EXPECT_EQ(player.TextOf("detailDialog/time"), "01:02:05");
    EXPECT_EQ(player.TextOf("castles/opening0"), "舟囲い");

    TapInto(player, "strategies/opening0", "OnlineSenkeiKifu");
    EXPECT_EQ(player.TextOf("opening"), "右四間飛車");
    TapInto(player, "game1/enemy/games", "KifuplaySetUp");
    EXPECT_TRUE(player.Reads("Ren Matsuoの棋譜"));
    // The list now belongs to Ren, so the tabs, which lead through the player's own lists, are
    // gone until the way back reaches Aoi's list.
    EXPECT_FALSE(player.Sees("tabs/choice0"));
    player.Tap("game1/export");
    player.Tap("kifClipboard");
    player.Tap("exported/ok");
    // Ren's list shows Ren as the player of the row, yet the exported record keeps the sides as
    // they were played, with Aoi moving first.
    EXPECT_TRUE(Device::Clipboard().contains("先手：葵\r\n後手：Ren Matsuo\r\n"));

    TapInto(player, "game1/review", "OnlineKansouGame");
    TapInto(player, "leave", "KifuplaySetUp");
    // Leaving the review must return to Ren's list, not to the player's own. Each back after that
    // undoes one step, and at the title no opened list may be left in the history.
    EXPECT_EQ(player.TextOf("game1/player/name"), "Ren Matsuo");
    TapInto(player, "back", "OnlineSenkeiKifu");
    TapInto(player, "back", "KifuplaySetUp");
    EXPECT_TRUE(player.Sees("tabs/choice3"));
    EXPECT_EQ(player.TextOf("game1/player/name"), "葵");
    TapInto(player, "back", "Title");
    EXPECT_TRUE(RecordBrowser::opendRireki.isEmpty());
}

TEST(OnlineLists, ComeInPagesAndExportTheRowThatWasAskedFor) {
    TestServer server;
    // A page holds 30 rows with the newest first: No31 to No2 fill page 0, and No1 stands alone on
    // the next, which therefore offers previousPage but not nextPage.
    for (int game = 1; game <= 31; ++game)
        server.AddOnlineGame(QString::number(game), kAoi,
                             {.generate_id = "ren", .name = QString("No%1").arg(game)}, "7776FU");
    Player player(AsAoi(server, "Record"));
    TapInto(player, "toOnline", "OnlineRecord");
    EXPECT_EQ(server.LastField("OnlineRecord/GetOnlineRecordListGenerateIDHst", "page"), "0");
    EXPECT_FALSE(player.Sees("previousPage"));

    // With the record's reply held back, the dialog is closed and the page turned before the moves
    // arrive. The export must still belong to the row that was tapped, No31, although game1 on the
    // screen is No1 by then.
    server.Hang("OnlineRecord/GetOnlineRecordKifuListAddPlatform");
    player.Tap("game1/export");
    player.Tap("csaClipboard");
    player.Tap("exportDialog/cancel");
    player.Tap("nextPage");
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return server.HeldReplies() == 1; }));
    server.Release();
    player.Tap("exported/ok");
    EXPECT_TRUE(Device::Clipboard().contains("N-No31\r\n"));
    EXPECT_EQ(player.TextOf("game1/enemy/name"), "No1");
    EXPECT_TRUE(player.Sees("previousPage") && !player.Sees("nextPage"));
}

// A row that the server holds damaged exports what the detail panel shows: the plies of its moves, a result
// that names none as a loss, and a length that no game measures (below none, or days long) as none.
TEST(OnlineLists, AHostileRowExportsWhatTheRowShows) {
    TestServer server;
    server.AddOnlineGame("room", kAoi, kRen, "7776FU3334FU");
    // The first length is below none, the second about 24,855 days. A new Player for each makes
    // the list read the changed row again.
    for (const int seconds : {-3, 2147483647}) {
        server.Sql().Run("UPDATE online_games SET play_count = -5, result = -9, play_time = ?", {seconds});
        Player player(AsAoi(server));
        OpenRecordsTab(player, 1);
        player.Tap("game1/detail");
        EXPECT_EQ(player.TextOf("detailDialog/time"), "00:00:00") << seconds;
        player.PressBack();
        player.Tap("game1/export");
        player.Tap("csaClipboard");
        player.Tap("exported/ok");
        const QString csa = Device::Clipboard();
        EXPECT_TRUE(csa.contains("$TESUU:2\r\n")) << csa.toStdString();
        EXPECT_TRUE(csa.contains("$RESULT:1\r\n")) << csa.toStdString();
        // Takes what follows the key up to the end of its line. With a length of none, the game
        // must end at the very time it started.
        const auto line = [&](const QString& key) { return csa.section(key, 1).section("\r\n", 0, 0); };
        EXPECT_EQ(line("$START_TIME:"), line("$END_TIME:")) << csa.toStdString();
    }
}

// A name from the server shows in every row as the export writes it: on one line, and without control
// characters, which would show as boxes.
TEST(OnlineLists, ANameFromTheServerShowsAsTheExportWritesIt) {
    TestServer server;
    server.AddOnlineGame("room", kAoi, kRen, "7776FU3334FU");
    // The line feed, the control character and the closing CR LF each become one space, the pair
    // counting once: the result is "Ren Mat suo " with a space at its end. The hex escape ends
    // before the s, which is no hex digit.
    server.Sql().Run("UPDATE online_games SET name_enemy = ? WHERE play_order = 0",
                     {QString("Ren\nMat\x07suo\r\n")});
    Player player(AsAoi(server));
    OpenRecordsTab(player, 1);
    player.WaitFor("game1/enemy/name");
    EXPECT_EQ(player.TextOf("game1/enemy/name"), "Ren Mat suo ");
    player.Tap("game1/detail");
    EXPECT_TRUE(player.TextOf("opponent").startsWith("Ren Mat suo  "))
        << player.TextOf("opponent").toStdString();
    player.PressBack();
    player.Tap("game1/export");
    player.Tap("csaClipboard");
    player.Tap("exported/ok");
    EXPECT_TRUE(Device::Clipboard().contains("N-Ren Mat suo \r\n")) << Device::Clipboard().toStdString();
}

TEST(OnlineLists, RefuseAnIllegalGameAndStopWaitingForAServerThatIsDown) {
    TestServer server;
    server.AddOnlineGame("room", kAoi, kRen, "7776FU");
    // After 7776FU no bishop has been captured and square 99 is occupied, so 0099KA cannot be
    // played. The odd ranks and avatar must not keep the row from showing, because its buttons are
    // needed to reach the refusal.
    server.Sql().Run(
        "UPDATE online_games SET kifu = '7776FU0099KA', rank = 999, rank_enemy = -5, avatar = 'x'");
    Player player(AsAoi(server));
    OpenRecordsTab(player, 1);
    player.Tap("game1/review");
    player.Tap("refused/ok");
    // The export's choice makes way for the refusal rather than hide it.
    player.Tap("game1/export");
    player.Tap("kifFile");
    player.WaitFor("refused");
    EXPECT_FALSE(player.Sees("exportDialog"));
    player.Tap("refused/ok");
    player.Tap("tabs/choice2");
    player.WaitFor("tags/notice");
    EXPECT_TRUE(player.Reads("付箋はまだありません"));

    server.Stop();
    player.Tap("tabs/choice3");
    player.WaitUntil([&] { return player.Reads("接続できませんでした"); });
    TapInto(player, "back", "Title");
    // Changed on the title, before the list is opened again: the list then comes without its tag
    // tab. The server is still down, so the list must settle on a notice and not stay busy.
    ServerSave::OnlineTagUse.Set(0);
    OpenRecordsTab(player, 1);
    EXPECT_FALSE(player.Sees("tabs/choice2"));
    player.WaitFor("onlineGames/notice");
    EXPECT_FALSE(player.Sees("busy"));
}

// A player who has hidden thousands of tags still gets the list of all tags: it asks the server to leave out
// the newest of them that a form takes, and leaves out the others itself.
TEST(OnlineLists, AllTagsComeAlsoAfterThousandsWereHidden) {
    TestServer server;
    Player player(AsAoi(server));
    QString hidden;
    // Each id takes eight characters with its underscore, so 2800 of them make 22,400, well past
    // the 12,288 that the form may carry. At most 1536 ids can be sent.
    for (int id = 1'000'000; id < 1'002'800; ++id) hidden += QString::number(id) + '_';
    SaveData::OnlineTagNGLog.Set(hidden);
    OpenRecordsTab(player, 3);
    player.WaitFor("tags/notice");
    EXPECT_TRUE(player.Reads("付箋はまだありません"));
    EXPECT_FALSE(player.Reads("接続できませんでした"));
    // New ids stand at the end of the log, so the newest are a tail of it. These ids begin with
    // 100, and a tail cut after the first digit would begin with 00. The stored log must stay
    // complete, as the ids that were not sent are still needed to filter the answer.
    const QString sent = server.LastField("OnlineTag/GetOnlineTagAllList", "ng_id");
    EXPECT_LE(sent.size(), 12 * 1024);
    EXPECT_TRUE(sent.startsWith("10") && hidden.endsWith(sent)) << "the newest, whole";
    EXPECT_EQ(SaveData::OnlineTagNGLog.Get(), hidden);
}

TEST(OnlineLists, TheSearchFindsEachPlayerOnceAndOpeningsByName) {
    TestServer server;
    for (const char* room : {"room", "again"}) server.AddOnlineGame(room, kAoi, kRen, "7776FU");
    Player player(AsAoi(server));
    ReportOpenings(server);
    OpenRecordsTab(player, 1);
    player.Tap("search");
    // Two games were played against Ren, but the search lists players, not games: one hit, found
    // despite the small letter, whose list then holds both games.
    player.Type("byPlayer/input", "ren");
    player.Tap("byPlayer/go");
    player.WaitFor("found0");
    EXPECT_FALSE(player.TryFind("found1"));
    TapInto(player, "found0/open", "KifuplaySetUp");
    EXPECT_EQ(player.TextOf("game2/player/name"), "Ren Matsuo");

    player.Tap("search");
    // An opening is found by its English name too, while the notice is in Japanese. ReportOpenings
    // reported only opening 5 for the room, so this one opens an empty list.
    player.Type("byOpening/input", "Boat Castle");
    TapInto(player, "byOpening/go", "OnlineSenkeiKifu");
    EXPECT_EQ(player.TextOf("notice"), "オンライン対局の棋譜はありません。");
}

TEST(OnlineLists, DevelopersHaveSamplesAndLookGamesUp) {
    TestServer server;
    server.AddOnlineGame("room", kAoi, kRen, "7776FU");
    Player player(AsAoi(server, "Record"));
    player.Wait(1);
    SaveData::DebugMode = true;
    TapInto(player, "toOpenings", "SenkeiRanking");
    player.Tap("developer");
    player.Tap("panels/samples");
    EXPECT_TRUE(player.Reads("右四間飛車　2　1"));
    player.Tap("panels/close");
    TapInto(player, "place1/open", "OnlineSenkeiKifu");
    player.Tap("samples");
    EXPECT_EQ(player.TextOf("game2/enemy/name"), "あ");

    // Back from an opening's games leads to the records list, although the ranking was the screen
    // that opened them.
    TapInto(player, "back", "KifuplaySetUp");
    player.Tap("tabs/choice1");
    player.Type("wantedId", "room");
    player.Tap("byPlay");
    player.Screenshot("developer");
    EXPECT_EQ(player.TextOf("game1/player/name"), "Ren Matsuo");
    TapInto(player, "sample", "OnlineKansouGame");
    EXPECT_EQ(player.TextOf("counter"), "0 / 63");
    EXPECT_FALSE(player.Sees("showTags"));
}

using OnlineListLook = LanguageTest;

TEST_P(OnlineListLook, TheListItsDialogsAndAnOpeningsGames) {
    TestServer server;
    server.AddOnlineGame("first", kRen, kAoi, kBishopExchange);
    server.AddOnlineGame("room", kAoi, kRen, kBishopExchange);
    Player player(AsAoi(server, "Title", GetParam()));
    ReportOpenings(server);
    // Must follow ReportOpenings, which would set the time back to 3725. The panel has to find
    // room for 27:46:39.
    server.Sql().Run("UPDATE online_games SET play_time = 99999 WHERE play_id = 'room'");  // the longest
    OpenRecordsTab(player, 1);
    player.Screenshot("online");
    player.Tap("game1/detail");
    player.Screenshot("detail");
    player.PressBack();
    player.Tap("search");
    player.Type("byPlayer/input", "Ren");
    player.Tap("byPlayer/go");
    player.Screenshot("found");
    player.PressBack();
    player.Tap("search");
    player.Tap("suggestion0");
    player.Screenshot("search");
    TapInto(player, "byOpening/go", "OnlineSenkeiKifu");
    player.Screenshot();
}

IN_EVERY_LANGUAGE(OnlineListLook);

TEST(OnlineLists, AGameWithoutMovesSaysThatThereIsNothingToExport) {
    TestServer server;
    server.AddOnlineGame("unplayed", kAoi, kRen, "");
    Player player(AsAoi(server, "Record"));
    TapInto(player, "toOnline", "OnlineRecord");
    for (const char* way : {"kifFile", "csaClipboard"}) {
        player.Tap("game1/export");
        player.Tap(way);
        EXPECT_TRUE(player.Sees("exportEmpty")) << way;
        EXPECT_FALSE(player.Sees("exported") || player.Sees("exportDialog"));
        player.Screenshot("nothing");
        player.Tap("exportEmpty/ok");
    }
    // An export without moves stops before it touches the disk, so not even the folder is made.
    EXPECT_FALSE(QDir(Profile::DataFolder() + "/KIF").exists());
}
