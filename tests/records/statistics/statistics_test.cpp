/*
 * Checks the statistics pages, the opening ranking and the rules behind their figures. PlayALot
 * plants one player's own log, backup and online counters, and AddOpeningCounts plants the counts
 * of everybody on the test server. The tests then compare the text on the pages with what those
 * numbers must give, down to rounding, ties and damaged counts. One test runs a part of itself in
 * a process that is killed, to see what an erase has left on disk.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "kifu/store/record_data_json.h"
#include "kifu/store/taikyoku_log.h"
#include "persistence/webapi/senkei_api.h"
#include "records/openings/circle_graph.h"
#include "records/openings/senkei_order.h"
#include "records/statistics/record_manager.h"
#include "tables/senkei_data.h"
#include "tests/support/record_fixtures.h"
#include "tests/support/victim.h"

namespace {

void PlayALot() {
    // Result 0 is a win, 1 a loss and -1 a draw, so level 5 shows 2, 1 and 3. Its ratio leaves the
    // draws out: 2 / (2 + 1) is 0.667.
    for (const int result : {0, 0, 1, -1, -1, -1, 7})
        TaikyokuLog::SetKyokumenLogData({{2026, 4, 1}, 5, 0, result});
    TaikyokuLog::SetKyokumenLogData({{2026, 4, 2}, 0, 1, 0});
    SaveData::TakeoverRecordGameRecord(0, RecordDataJson{.win = 3}.ToJSON());
    SaveData::OnlineCountAll.Set(9);
    SaveData::OnlineCountWin.Set(7);
    SaveData::OnlineTotleTe.Set(900);
    SaveData::OnlineTotleOute.Set(22);
    SaveData::OnlineTotleThinkTime.Set(300);
    SaveData::OnlineHishaSuziRecord(SaveData::Migisokenbisha, 5);
    SaveData::OnlineHishaSuziRecord(SaveData::Other, 3);
    for (const KOMAINF koma : {FU, GI, HI, RY}) SaveData::OnlineKomaUseCountRecord(koma, 100 / koma);
    // Wins stay at or below games: opening 1 gets 2 games and 1 win, opening 5 gets 6 and 1,
    // opening 6 gets 7 and none.
    for (const int id : {1, 5, 6, 201, 202}) {
        SaveData::SenkeiCountSaveRecord(id, id % 7 + 1);
        SaveData::SenkeiWinCountSaveRecord(id, id % 2);
    }
}

void AddOpeningCounts(TestServer& server) {
    // The row with id 0 is the total of 80 games and no opening. Each row gives the times seen,
    // then the wins.
    server.Sql().Run(
        "INSERT INTO opening_counts VALUES (0, '2026-04-10', 80, 40), (1, '2026-04-10', 10, 9), "
        "(201, '2026-04-10', 40, 10), (5, '2026-04-10', 20, 12)");
    server.Sql().Run("INSERT INTO game_openings VALUES (1, 'room', 'aoi', 0, '[]', 1, 1)");
}

QStringList Cells(Player& player, int level) {
    return player.Find<RecordNode>("level" + QString::number(level))->Cells();
}

void TurnPage(Player& player) {
    player.Wait(0.4);  // the pages settle after any touch
    player.Tap("nextPage");
    player.Wait(0.4);
}

}  // namespace

TEST(Records, CountTheLogAndTheBackupUntilTheyAreErased) {
    Player player({.scene = "Record", .prepare = PlayALot});
    player.WaitFor("level5");
    // The entry with result 7 is no game that the log can tell, and counts nowhere, as its row shows nothing.
    EXPECT_EQ(Cells(player, 5), QStringList({"5", "2", "1", "3", "0.667"}));
    // One win comes from the log and three from the backup. Both must be erased for the row to
    // fall to zero below.
    EXPECT_EQ(Cells(player, 0), QStringList({"入門", "4", "0", "0", "1.000"}));
    player.Tap("delete");
    TapInto(player, "deleteDialog/yes", "Record");
    EXPECT_EQ(Cells(player, 0), QStringList({"入門", "0", "0", "0", "0.000"}));

    TurnPage(player);
    EXPECT_EQ(player.TextOf("pageLabel"), "オンラインデータ");
    EXPECT_FALSE(player.Sees("delete"));
    const QStringList figures = RecordFigures::OnlineOverview();
    EXPECT_EQ(figures[2], "77.8％");
    // Averages over 9 online games, rounded down: 900 moves give 100, 22 checks give 2, and 300
    // seconds of thought give 33.
    EXPECT_EQ(figures.mid(7), QStringList({"100手", "2回", "0回", "33秒"}));
}

// The process dies at once after the erase is confirmed, before the store's own delayed write.
TEST(Records, AnEraseOutlivesAKillRightAfterIt) {
    if (const auto victim = Victim::Current()) {
        Player player({.scene = "Record", .profileFolder = victim->profileFolder, .prepare = PlayALot});
        // The planted games must be on disk before the erase; otherwise the next run would find
        // none even if the erase had been lost.
        ASSERT_TRUE(Preferences::Flush());
        player.WaitFor("level5");
        player.Tap("delete");
        player.Tap("deleteDialog/yes");
        std::raise(SIGKILL);
    }

    TestServer server;
    const QTemporaryDir folder;
    ASSERT_TRUE(Victim::RunUntilKilled(server, folder));
    const TestProfile nextRun(Victim::ProfileIn(folder));
    EXPECT_TRUE(TaikyokuLog::GetKyokumenLogData().empty());
    EXPECT_EQ(SaveData::TakeoverRecordGameLoad(0), "");
    // The online count was not part of the erase. Finding it shows that the next run reads the
    // folder the killed process wrote, not an empty one.
    EXPECT_EQ(SaveData::OnlineCountAll.Get(), 9);
}

TEST(Records, EverybodysFiguresReplaceTheOwnOnlyWhenTheyCome) {
    TestServer server;
    Player::Options options = AsAoi(server, "Record");
    options.prepare = PlayALot;
    AddOpeningCounts(server);
    Player player(options);
    TurnPage(player);
    TurnPage(player);
    // Five static rook games of 5 + 3 recorded ones. Everybody's gauge rests on the single game in
    // game_openings, hence the full 100 below.
    EXPECT_EQ(player.TextOf("static"), "62.50％");
    player.Tap("rookGauge/choice1");
    EXPECT_EQ(player.TextOf("ranging"), "100.00％");

    for (int page = 0; page < 3; ++page) TurnPage(player);
    player.Tap("best/choice1");
    player.Wait(0.5);
    // The player's own best opening stays: number 1, with 1 win in 2 games. The period control
    // goes back to 0, so it does not claim to show the day.
    EXPECT_EQ(player.TextOf("best/row0/share"), "50.0％") << "nothing was played today";
    EXPECT_EQ(player.Find("best/period")->property("value"), 0);
    player.Tap("best/choice2");
    player.Wait(0.5);
    // Ordered by win rate, opening 201 with 10 wins in 40 games comes second, behind opening 5
    // with 12 in 20. Its ten wins are just enough to be listed, while opening 1 would lead with 9
    // in 10.
    EXPECT_EQ(player.TextOf("best/row1/share"), "25.0％");
    EXPECT_EQ(player.TextOf("best/row1/count"), "10回");
    EXPECT_FALSE(player.TryFind("best/row2")) << "nine wins are too few";
}

TEST(OpeningOrders, DecideHowEqualsStand) {
    const auto ids = [](const QList<SenkeiRateDto>& rows) {
        QList<int> list;
        for (const SenkeiRateDto& row : rows) list << row.senkei_id;
        return list;
    };
    // The total with id 0 is no suggestion. Openings 1 and 2 have equal counts, and the higher id
    // goes first.
    EXPECT_EQ(ids(SenkeiOrder::Suggestions({{0, 17}, {1, 5}, {2, 5}, {3, 7}})), QList({3, 2, 1}));

    const auto& table = SenkeiData::Rows();
    const auto top =
        RecordFigures::MostUsedOpenings({{table[0].id, 2}, {table[1].id, 6}, {table[2].id, 2}}, 2);
    // The share is taken of all 10 games, including the 2 of the opening that the limit of two
    // rows cut off: 6 / 10.
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[1].name, table[0].Name(0)) << "a later equal does not displace it";
    EXPECT_EQ(RecordFigures::ShareText(top[0].part, top[0].whole), "60.0％");

    // Damaged counts share at most the whole and at least none.
    const std::pair<std::pair<int, int>, const char*> shares[] = {
        {{3, 1}, "100.0％"}, {{-1, 4}, "0.0％"}, {{1, 0}, "0％"}};
    for (const auto& [counts, shown] : shares) {
        EXPECT_EQ(RecordFigures::ShareText(counts.first, counts.second), shown) << counts.first;
        // The win rate must be limited like the text. Dropping the last character, the percent
        // sign, leaves a number to compare with.
        EXPECT_EQ(SenkeiOrder::WinRate({1, counts.second, counts.first}) * 100,
                  QString(shown).chopped(1).toFloat());
    }
    // A negative count of losses is taken as none, which gives 5 / 5.
    EXPECT_EQ(RecordFigures::RatioText({.win = 5, .lose = -3}), "1.000");
}

TEST(OpeningRanking, SortsDrawsItsPieAndSurvivesAServerThatIsDown) {
    TestServer server;
    Player player(AsAoi(server, "Record"));
    AddOpeningCounts(server);
    TapInto(player, "toOpenings", "SenkeiRanking");
    EXPECT_EQ(player.TextOf("place1/name") + player.TextOf("place1/rate"), "金矢倉50.0%");
    // The three openings were seen 40, 20 and 10 times in 80 games; the pie draws them as they are and leaves
    // the eighth that no opening was seen in empty.
    const auto segments = [&] {
        // Opens the graph, copies its segments and closes it again, so that the order buttons can
        // be tapped afterwards. Start and share are fractions of the circle.
        player.Tap("showGraph");
        std::vector<std::pair<double, double>> startAndShare;
        for (const QVariant& segment : player.Find<CircleGraph>("pie")->ElementList())
            startAndShare.emplace_back(segment.toMap()["start"].toDouble(),
                                       segment.toMap()["share"].toDouble());
        player.Tap("graphDialog/close");
        return startAndShare;
    };
    using testing::DoubleNear;
    using testing::Pair;
    EXPECT_THAT(segments(), testing::ElementsAre(Pair(0, DoubleNear(0.5, 1e-6)),
                                                 Pair(DoubleNear(0.5, 1e-6), DoubleNear(0.25, 1e-6)),
                                                 Pair(DoubleNear(0.75, 1e-6), DoubleNear(0.125, 1e-6))));
    // Win rates sum above the whole, so they share the circle rather than cover each other.
    player.Tap("order/choice1");
    EXPECT_EQ(player.TextOf("place1/rank") + player.TextOf("place1/rate"), "1st90.0%");
    // The rates 0.9, 0.6 and 0.25 add up to 1.75, so each is divided by that sum: the first takes
    // about 0.514, the second starts there, and the last ends at 1.
    const auto byWins = segments();
    EXPECT_NEAR(byWins.back().first + byWins.back().second, 1, 1e-6);
    EXPECT_NEAR(byWins[1].first, byWins[0].second, 1e-6);

    TapInto(player, "back", "Record");
    server.Stop();
    TapInto(player, "toOpenings", "SenkeiRanking");
    player.WaitFor("none");
    EXPECT_FALSE(player.Sees("busy"));
}

TEST(OpeningRanking, ShowsDamagedCountsAsAtMostTheWhole) {
    TestServer server;
    // Opening 1 was seen 10 times in 8 games and won 30 of 10. Unlimited, that would read 125% and
    // 300%.
    server.Sql().Run("INSERT INTO opening_counts VALUES (0, '2026-04-10', 8, 4), (1, '2026-04-10', 10, 30)");
    Player player(AsAoi(server, "Record"));
    TapInto(player, "toOpenings", "SenkeiRanking");
    EXPECT_EQ(player.TextOf("place1/rate"), "100.0%");
    player.Tap("order/choice1");
    EXPECT_EQ(player.TextOf("place1/rate"), "100.0%");
}

using RecordsLook = LanguageTest;

TEST_P(RecordsLook, EveryPageAndTheOpeningRanking) {
    TestServer server;
    Player::Options options = AsAoi(server, "Record", GetParam());
    options.prepare = PlayALot;
    AddOpeningCounts(server);
    Player player(options);
    for (int page = 0; page < 6; ++page) {
        player.Screenshot(QString::number(page));
        TurnPage(player);
    }
    TapInto(player, "toOpenings", "SenkeiRanking");
    player.Screenshot();
    player.Tap("showGraph");
    player.Screenshot("pie");
}

IN_EVERY_LANGUAGE(RecordsLook);
