/*
 * Fills a test server with winners and checks the ranking screen that a Player signed in as Aoi
 * sees: places and scores, renaming, late or failed answers, the past months and the avatar
 * gallery. AddWinner writes the tables that the screen draws on, and ChooseTab makes it ask for
 * another period. The rules for months and for the length of the list are checked on RankingTexts
 * alone, without a server.
 */
#include "app/l10n/localization.h"
#include "persistence/webapi/ranking_api.h"
#include "records/ranking/ranking_item.h"
#include "records/ranking/ranking_texts.h"
#include "tables/avatar_data.h"
#include "tests/support/record_fixtures.h"

namespace {

void AddWinner(TestServer& server, const QString& id, const QString& name, int wins,
               const QString& day = "2026-04-15") {
    // Sex, hair and language follow from the wins, so the figures differ but stay the same in each
    // run: 25 wins give sex 2 and hair 2 + 0, 7 wins give sex 2 and hair 2 + 2.
    AvatarData outfit = AvatarData::Default(1 + wins % 2);
    outfit.hair = 2 + wins % 5;
    Server::Database& db = server.Sql();
    // Because of IGNORE and REPLACE the same id can be added again: the user stays single, while
    // each call adds one more score row for its day.
    db.Run("INSERT OR IGNORE INTO users (generate_id) VALUES (?)", {id});
    db.Run("REPLACE INTO ranked_users VALUES (?, ?, ?)",
           {id, name, QString(wins % 2 ? "English" : "Japanese")});
    db.Run("INSERT INTO ranking_scores VALUES (NULL, ?, ?, ?, ?)", {id, day, wins, wins});
    db.Run(
        "REPLACE INTO profiles (generate_id, name, rank, rate, count_all, count_win, tactics, log_battle, "
        "icon) "
        "VALUES (?, ?, ?, 1200, 60, 33, 201, '3_0,9_1,', ?)",
        {id, name, wins, outfit.ToString()});
}

void AddWinners(TestServer& server) {
    AddWinner(server, "ren", "Ren Matsuo", 30);
    AddWinner(server, "mei", "美玲", 25);
    AddWinner(server, "sora", "そら", 25);
    AddWinner(server, "aoi", "葵", 20);
}

void ChooseTab(Player& player, int tab) {
    player.Tap("tabs/choice" + QString::number(tab));
    // Callers read rows or choose the next tab right afterwards, so the pause belongs to the
    // choice.
    player.Wait(0.3);
}

}  // namespace

TEST(Rankings, EqualsShareAPlaceAndWinsAndRenamesShow) {
    TestServer server;
    AddWinners(server);
    // These wins lie on an earlier day, so the first tab leaves them out and Aoi stays fourth with
    // 20. The second tab counts them: 1200 + 20, and one more for the win reported below, make
    // 1,221.
    AddWinner(server, "aoi", "葵", 1200, "2026-04-02");
    Player player(AsAoi(server, "OnlineRanking"));
    player.WaitFor("row3");
    for (int row = 0; const int place : {1, 2, 2, 4})
        EXPECT_EQ(player.Find<RankingItem>("row" + QString::number(row++))->Rank(), place);
    EXPECT_EQ(player.TextOf("own/rank") + player.TextOf("own/score"), "4位20勝");

    ASSERT_TRUE(Await<BM::RankingJson>(BM::Ranking::InsertRankingList));
    ChooseTab(player, 1);
    EXPECT_EQ(player.TextOf("row0/score"), "1,221勝");
    ChooseTab(player, 0);
    EXPECT_EQ(player.TextOf("own/score"), "21勝");

    player.Tap("rename");
    // The comma is refused before any form is sent, and the dialog stays open, which is why the
    // next name is typed without another tap on rename.
    player.Type("nameDialog/name", "a,b");
    player.Tap("nameDialog/ok");
    EXPECT_TRUE(server.Forms("Ranking/UpDateRankingNameList").isEmpty());
    player.Type("nameDialog/name", "あおい");
    player.Tap("nameDialog/ok");
    player.Wait(0.5);
    EXPECT_EQ(player.TextOf("row3/name"), "あおい");
}

// A score past what anybody wins, as a hostile server sends it, shows the most that its box holds.
TEST(Rankings, AScorePastAnyWinsShowsTheMostItsBoxHolds) {
    TestServer server;
    AddWinner(server, "ren", "Ren Matsuo", 2147483647);
    Player player(AsAoi(server, "OnlineRanking"));
    player.WaitFor("row0");
    EXPECT_EQ(player.TextOf("row0/score"), "999,999勝");
    player.Screenshot("hugeScore");
}

TEST(Rankings, AnOldTabsAnswerAddsNothingAndFailuresAreTold) {
    TestServer server;
    AddWinners(server);
    Player player(AsAoi(server, "OnlineRanking"));
    player.WaitFor("row3");

    // Both tabs' answers are held, then released together while the third tab is open. The winners
    // in the second tab's answer must not appear there, where nobody has won.
    server.Hang("Ranking/GetRankingList");
    ChooseTab(player, 1);
    ChooseTab(player, 2);
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return server.HeldReplies() == 2; }));
    server.Release();
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees("none"));
    EXPECT_FALSE(player.Sees("row0"));
    EXPECT_EQ(player.TextOf("own/rank") + player.TextOf("own/score"), "---0勝");

    server.Stop();
    ChooseTab(player, 0);
    player.WaitFor("serverError");
    EXPECT_FALSE(player.Sees("busy") || player.Sees("none"));
    TapInto(player, "back", "Title");
}

TEST(Rankings, PastMonthsGoBackToMarch2018) {
    // November 2026 is number 105, counting from March 2018 as 1: 8 × 12 + 8 + 1. The date is a
    // 31st on purpose, since November has no such day. In March 2018 itself no month is past yet.
    const QList<DateTime> months = RankingTexts::PastMonths({2026, 12, 31});
    EXPECT_EQ(RankingTexts::MonthTitle(months.first()) + RankingTexts::MonthText(months.first()),
              "第105回2026年11月");
    EXPECT_EQ(RankingTexts::MonthTitle(months.last()) + RankingTexts::MonthText(months.last()),
              "第1回2018年3月");
    EXPECT_TRUE(RankingTexts::PastMonths({2018, 3, 31}).isEmpty());
    // Of 150 rows only the first 100 are listed.
    EXPECT_EQ(RankingTexts::Places(QList<BM::RankingDto>(150)).size(), 100);
}

using RankingLook = LanguageTest;

TEST_P(RankingLook, TheListAProfileThePastMonthsAndTheGallery) {
    TestServer server;
    AddWinners(server);
    AddWinner(server, "kai", "海", 7, "2026-02-03");
    Player player(AsAoi(server, "OnlineRanking", GetParam()));
    player.Screenshot();
    player.Tap("row1/profile");
    player.Screenshot("profile");
    EXPECT_EQ(player.TextOf("profileDialog/name"), "美玲");
    player.PressBack();
    ChooseTab(player, 3);
    player.Screenshot("months");
    // Months run backwards from the last complete one, so month1 is February, where only 海 has
    // won.
    player.Tap("month1");
    player.WaitFor("row0");
    EXPECT_EQ(player.TextOf("row0/name"), "海");
    player.Tap("showGallery");
    player.Screenshot("gallery");
    // The fifth cell shows that the gallery takes in all five winners, the one from February too.
    EXPECT_TRUE(player.Sees("cell4"));
}

// A gallery whose call failed says so, not that nobody has dressed up.
TEST_P(RankingLook, AGalleryThatCouldNotBeLoadedSaysSo) {
    TestServer server;
    AddWinners(server);
    Player player(AsAoi(server, "OnlineRanking", GetParam()));
    server.Refuse("Ranking/GetUserIconProfileListLatest");
    player.Tap("showGallery");
    player.WaitFor("gallery/none");
    EXPECT_EQ(player.TextOf("gallery/none"), Localization::GetText("ranking.avatarsFailed"));
    player.Screenshot("galleryFailed");
    // Only the call for the latest figures is refused, so the random choice can still fill the
    // gallery.
    player.Tap("gallery/random");
    player.WaitFor("gallery/cell0");
}

IN_EVERY_LANGUAGE(RankingLook);
