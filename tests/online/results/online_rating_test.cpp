/*
 * Plays finished online games through the rating, the disconnection lock and the reports, and
 * reads the outcome from the saved data. Settle moves both ratings at once: the player's in
 * SaveData, the opponent's in the OnlineDto passed in. Each test starts with its own TestProfile,
 * and what is booked within a test adds up, so the order of games matters.
 */
#include "online/results/online_rating.h"

#include "online/results/disconnect_warning.h"
#include "online/results/game_reports.h"
#include "persistence/storage/my_page_data.h"
#include "persistence/storage/save_data.h"
#include "persistence/webapi/online_api.h"
#include "platform/clock.h"
#include "tests/support/test_server.h"

using namespace OnlineRating;

TEST(OnlineRating, MovesByTheDifferenceWithABonusForNewcomers) {
    struct Case {
        int games, own, enemy;
        Result result;
        int ownAfter, enemyAfter;
    };
    // Even ratings move by 16, and each full 25 points that the winner was behind add one, up to
    // 31: 98 behind gives 16 + 3 = 19. At 19 games a win over a rating 100 higher brings 20 + 100,
    // one over 99 higher just 19, and at 20 games the extra is gone. The loser pays the plain
    // amount without the extra. Results stay within 0 and 2800.
    const Case cases[]{{30, 1000, 1000, Won, 1016, 984},    {30, 1000, 1500, Won, 1031, 1469},
                       {30, 1000, 1500, Lost, 999, 1501},   {30, 1500, 1000, Disconnected, 1469, 1031},
                       {30, 1000, 1098, Won, 1019, 1079},   {30, 1000, 1500, Drawn, 1000, 1500},
                       {3, 250, 250, Won, 466, 234},        {3, 250, 250, Lost, 234, 466},
                       {19, 1000, 1100, Won, 1120, 1080},   {19, 1000, 1099, Won, 1019, 1080},
                       {20, 1000, 1100, Won, 1020, 1080},   {30, 10, 10, Lost, 0, 26},
                       {30, 2790, INT_MAX, Won, 2800, 2769}};
    const TestProfile profile;
    for (const Case& game : cases) {
        SaveData::OnlineCountAll.Set(game.games);
        SaveData::OnlineRate.Set(game.own);
        OnlineDto enemy{.rank = 99, .rate = game.enemy, .count_all = game.games};
        Settle(game.result, enemy);
        EXPECT_EQ(std::pair(SaveData::OnlineRate.Get(), enemy.rate),
                  std::pair(game.ownAfter, game.enemyAfter))
            << &game - cases;
    }
    // The profile outlives the loop, so the log and the streak span all cases. The opponent's rank
    // 99 is logged as 33, and the three wins in a row are the cases with 19, 19 and 20 games.
    EXPECT_TRUE(SaveData::OnlineBattleLog.Get().endsWith("33_1,33_0,"));
    EXPECT_EQ(SaveData::OnlineBestWinConsective.Get(), 3);
}

TEST(OnlineRating, AStoredRatingBeyondTheRangeCountsAsItsEnd) {
    const TestProfile profile;
    SaveData::OnlineCountAll.Set(30);
    SaveData::OnlineRateTakeover.Set(99999);
    EXPECT_EQ(Online::UserInit().rate, OnlineMaster::MaxRate);
    EXPECT_EQ(MyPageData::NowRankGet().index, MyPageData::RateToRankIndex(OnlineMaster::MaxRate));
    OnlineDto enemy{.rank = 99, .rate = 2500, .count_all = 30, .log_battle = "zz_q,3_1,99_7,"};
    Settle(Lost, enemy);
    // The stored 99999 plays as 2800: losing to 2500 costs 16 + 300 / 25 = 28, and the opponent
    // gains the same.
    EXPECT_EQ(std::pair(SaveData::OnlineRate.Get(), enemy.rate), std::pair(2772, 2528));
    EXPECT_EQ(enemy.log_battle, "3_1,0_0,") << "the opponent's card keeps only what reads";
}

TEST(OnlineRating, EightDisconnectionsInTenLockForFiftyHours) {
    const TestProfile profile;
    const DateTime start(2026, 4, 15, 12, 0, 0);
    Clock::SetNow(start);
    for (int game = 1; game <= 8; ++game) {
        // Asked before each booking, so seven disconnections are shown to be too few. The eighth
        // sets the lock, which holds until one second before the 50 hours are over.
        EXPECT_FALSE(DisconnectWarning::DisconnectLockJudge());
        Book(Disconnected, 0, 250);
        DisconnectWarning::PenaltySet();
    }
    Clock::SetNow(start.AddHours(50).AddSeconds(-1));
    EXPECT_TRUE(DisconnectWarning::DisconnectLockJudge());
    Clock::SetNow(start.AddHours(50));
    EXPECT_FALSE(DisconnectWarning::DisconnectLockJudge());
    EXPECT_EQ(SaveData::OnlineDisconnectLock.Get(), 0);
}

TEST(OnlineGameReport, CountsTheStreakOfWinsOnlyAndSendsLongGamesFromOneSide) {
    const TestProfile profile;
    TestServer server;
    SaveData::GenerateId.Set(server.AddUser("aoi"));
    const OnlineDto enemy;
    const PlayStatistics usual{.senkeiUsedIDList = {5, 201, 6, 7, 43}}, whites{.senkeiUsedIDList = {43}};
    // Only "short" is a win, hence the 49 moves and the single win for opening 201, but 49 moves
    // are too few to be sent. Of the games with 50 moves, "white" is left to the other side, while
    // "whites", whose one opening is 43, is sent.
    for (const OnlineGameReport& report : {OnlineGameReport{"short", enemy, 0, 0, 49, {}, usual},
                                           {"white", enemy, 1, 1, 50, {}, usual},
                                           {"whites", enemy, 1, 2, 50, {}, whites},
                                           {"black", enemy, 0, 1, 50, {}, usual}}) {
        report.CountLocally();
        report.SendOpenings();
        TestClock::RunFrames(2);
    }
    EXPECT_EQ(SaveData::OnlineWinConsectiveTotleTe.Get(), 49);
    EXPECT_EQ(SaveData::SenkeiWinCountLoad(201), 1);
    EXPECT_EQ(server.Sql().Value("SELECT group_concat(play_id || opening_ids) FROM game_openings").toString(),
              "whites[43],black[5,6,7,201]");
    // The form lists the openings last to first, whereas the table above holds them sorted and,
    // for "black", without 43.
    EXPECT_EQ(server.LastField("SenkeiRate/Send", "sendSenkeiData"), "43,7,6,201,5");
}
