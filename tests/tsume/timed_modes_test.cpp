/*
 * Plays the random mode against its minute and the daily run of ten problems, and checks the
 * calendar in which finished days are kept. The state of a run lives in static members of
 * RandomRun, DailyRun and ProblemContext, so a test can set it directly to start late in a run, as
 * long as it does so before the problem is chosen. Three tests work with a test server, and those
 * about sudden death run their body in two processes: one plays and is killed, the other reads the
 * profile and the reports it left.
 */
#include <csignal>

#include "persistence/webapi/game_history_api.h"
#include "tests/support/test_server.h"
#include "tests/support/victim.h"
#include "tests/tsume/problem_player.h"
#include "tsume/daily/calender_manager.h"
#include "tsume/runs/daily_run.h"
#include "tsume/runs/random_run.h"

namespace {

TEST(RandomMode, RunsItsMinuteOnThePersonsTimeAlone) {
    ProblemPlayer player({.scene = "Title"});
    player.Tap("random");
    player.WaitForProblem();
    // The clock stands at the full minute until the start notice has gone.
    player.WaitUntil([&] { return !player.Sees("randomStart"); });
    EXPECT_NEAR(RandomRun::RandomModeTimer, 60, 0.1);
    player.Solve();
    const float left = RandomRun::RandomModeTimer;
    // The solve takes less than the one second it earns, so more than 60 seconds are left.
    EXPECT_GT(left, 60);
    player.Wait(3);
    EXPECT_EQ(player.TextOf("bonus"), "+1秒");
    // The clock stands still while the result is shown; the exact comparison would catch a single
    // tick during the three seconds.
    EXPECT_EQ(RandomRun::RandomModeTimer, left);

    player.Tap("result/next");
    player.WaitForProblem();
    EXPECT_FALSE(player.Sees("randomStart"));
    // Between 60 and 61 seconds were left, so after 59 the time is not yet up, and it must be
    // within the next three.
    player.Wait(59);
    EXPECT_FALSE(player.Sees("timeUp"));
    player.WaitFor("timeUp", 3);
    EXPECT_EQ(player.TextOf("timeUp/score"), "1問正解");
    EXPECT_EQ(SaveData::RandomBestScore.Get(), 1);
    EXPECT_EQ(SaveData::StarSum(), 0);

    // With no name stored, this tap asks for one instead of starting again. The run and its count
    // of 1 stay until the button is tapped once more.
    player.Tap("timeUp/again");
    player.WaitFor("nameDialog");
    player.Type("nameDialog/name", "Aoi");
    player.Tap("nameDialog/ok");
    EXPECT_EQ(SaveData::UserName.Get(), "Aoi");
    EXPECT_EQ(RandomRun::RandomModeClearCount, 1) << "the hasty retry did nothing";
    player.Tap("timeUp/again");
    player.WaitFor("randomStart");
    EXPECT_EQ(RandomRun::RandomModeClearCount, 0);
}

TEST(RandomMode, TheBonusHalvesWithTheHundredthSolve) {
    // The first call below counts the 99th solve and still earns a whole second, the next counts
    // the 100th and earns half.
    RandomRun::RandomModeClearCount = 98;
    EXPECT_EQ(RandomRun::CountSolve(), 1);
    EXPECT_EQ(RandomRun::CountSolve(), 0.5);
}

TEST(DailyRun, TenProblemsGiveAStampAndCoinsOnceADay) {
    ProblemPlayer player({.scene = "Title"});
    player.WaitUntil([&] { return player.Find<ButtonView>("daily")->Interactable(); });
    player.Tap("daily");
    player.Tap("dailySetting/difficulty0");

    const int coins = SaveData::Sakin.Get();
    bool failedOnce = false;
    for (int number = 1; number <= DailyRun::DailyStageMax; ++number) {
        player.WaitForProblem();
        const int stage = ProblemContext::StageNumber;
        // Problem n of the run is drawn from category n, so ten problems pass through categories 1
        // to 10 in order.
        EXPECT_EQ(ShogiSingleton::stageManager().GetCategoryDirect(SaveData::Easy).at(stage - 1), number);
        // The flag is exchanged only when a wrong check exists, so the first problem that allows a
        // mistake gets one and the later ones are solved straight away. The failed problem must
        // then come back as the same stage.
        if (const auto wrong = player.WrongCheck(); wrong && !std::exchange(failedOnce, true)) {
            player.Play(*wrong);
            player.WaitForProblem();
            EXPECT_EQ(ProblemContext::StageNumber, stage);
        }
        EXPECT_EQ(player.TextOf("problemTitle"), QString("%1/10問目").arg(number));
        player.Solve();
    }
    // Without this, a day whose problems all lack a wrong check would pass with the retry
    // untested.
    EXPECT_TRUE(failedOnce);

    player.Tap("dailyResult/stamp");
    // Read right after the tap, while the stamp is still falling.
    EXPECT_FALSE(player.Sees("day15/stamp")) << "before the stamp has landed";
    player.Tap("dailyReward/ok");
    EXPECT_EQ(SaveData::Sakin.Get(), coins + 3);
    EXPECT_TRUE(player.Sees("day15/stamp"));
    // The record begins with the difficulty, 0 for Easy, followed by the time.
    EXPECT_TRUE(SaveData::DailyTsumeLoad("2026_4_15").startsWith("0_"));
    player.Tap("calendarDialog/close");
    player.WaitForScene("Title");
    player.WaitUntil([&] { return player.Reads("今日はクリア済み"); });
    EXPECT_FALSE(player.Find<ButtonView>("daily")->Interactable());
}

// In the process that is killed: solves the daily run's tenth problem, does `then` at its final dialog, and
// dies.
void DieAfterTheTenth(const Victim& victim, const std::function<void(ProblemPlayer&)>& then) {
    ProblemPlayer player({.scene = "StageSelect", .profileFolder = victim.profileFolder});
    SaveData::DailyTsumeSetting.Set(SaveData::Normal);
    ProblemContext::DailyModeFlg = DailyRun::InitDailyTsumeData(SaveData::Normal);
    // Turns count from zero, so 9 stands for the tenth problem. It has to be set before
    // SetDailyTsume, which picks the problem by it.
    DailyRun::DailyNowTurn = DailyRun::DailyStageMax - 1;
    DailyRun::SetDailyTsume();
    ProblemContext::StageStart(ProblemContext::StageNumber);
    player.WaitForProblem();
    // Puts the prepared run on disk, so that what the next start finds missing can only have been
    // lost after this point.
    ASSERT_TRUE(Preferences::Flush());
    player.Solve();
    player.WaitFor("dailyResult");
    then(player);
    // SIGKILL cannot be caught, so no destructor or exit handler gets to save anything.
    std::raise(SIGKILL);
}

// The process dies at the final dialog, or as the stamp starts to fall: the run is kept with its coins.
class KilledAfterTheTenth : public testing::TestWithParam<bool> {};

TEST_P(KilledAfterTheTenth, KeepsTheDaysRecordAndItsCoins) {
    const bool duringTheStamp = GetParam();
    if (const auto victim = Victim::Current()) {
        return DieAfterTheTenth(*victim, [&](ProblemPlayer& player) {
            // The tap returns while the stamp is still falling, and the kill follows at once.
            if (duringTheStamp) player.Tap("dailyResult/stamp");
        });
    }

    TestServer server;
    const QTemporaryDir folder;
    ASSERT_TRUE(Victim::RunUntilKilled(server, folder));
    EXPECT_EQ(server.LastField("GameHistory/InsertDailyTsume", "end_type"), "0");
    const TestProfile nextRun(Victim::ProfileIn(folder));
    EXPECT_TRUE(SaveData::DailyTsumeLoad("2026_4_15").startsWith("1_"));
    // The profile began without coins, so its whole balance is the reward, paid once whether or
    // not the stamp was tapped.
    EXPECT_EQ(SaveData::Sakin.Get(), CalenderManager::kRewardCoins);
}

INSTANTIATE_TEST_SUITE_P(DuringTheStamp, KilledAfterTheTenth, testing::Bool());

// The server turns the day's report away, and the process then dies: the next start sends it again, and the
// server files it once.
TEST(DailyRun, TheCompletedRunsReportWaitsUntilTheServerHasIt) {
    if (const auto victim = Victim::Current()) {
        // The two seconds let the report go out and be refused before the process dies.
        return DieAfterTheTenth(*victim, [](ProblemPlayer& player) { player.Wait(2); });
    }

    TestServer server;
    const QTemporaryDir folder;
    server.Refuse("GameHistory/InsertDailyTsume");
    ASSERT_TRUE(Victim::RunUntilKilled(server, folder));
    // Shows that the report was sent and refused, and not merely never sent.
    ASSERT_EQ(server.Forms("GameHistory/InsertDailyTsume").size(), 1);
    server.Restore("GameHistory/InsertDailyTsume");
    const auto filed = [&] {
        return server.Sql()
            .Value("SELECT count(*) FROM reports WHERE action = 'GameHistory/InsertDailyTsume'")
            .toInt();
    };
    Player nextRun({.profileFolder = Victim::ProfileIn(folder)});
    // An empty list means that the waiting report has been handed over, so the rows can be
    // counted.
    nextRun.WaitUntil([] { return SaveData::DailyTsumeUnsent.Get() == "[]"; });
    EXPECT_EQ(filed(), 1);
    EXPECT_EQ(server.LastField("GameHistory/InsertDailyTsume", "end_type"), "0");
    // Sent again after a lost reply, it is filed once.
    const QString again = server.LastField("GameHistory/InsertDailyTsume", "report_id");
    // An empty id could not show that the server recognizes a repeat.
    EXPECT_FALSE(again.isEmpty());
    // Only the id is the same as in the first report. The server must still answer with success,
    // or the program would go on sending it, yet add no row.
    ASSERT_TRUE(
        Await<WebReply>(BM::GameHistory::InsertDailyTsume, BM::GameHistory::DailyTsume{.report_id = again}));
    EXPECT_EQ(filed(), 1);
}

TEST(DailyRun, TheAnswerIsFreeAfterAMinuteAndQuittingIsReported) {
    TestServer server;
    ProblemPlayer player({.scene = "StageSelect"});
    SaveData::DailyTsumeSetting.Set(SaveData::Normal);
    ProblemContext::DailyModeFlg = DailyRun::InitDailyTsumeData(SaveData::Normal);
    ProblemContext::StageStart(ProblemContext::StageNumber);
    player.WaitForProblem();
    EXPECT_FALSE(player.Find<ButtonView>("dailyAnswer")->Interactable());
    player.Wait(60);
    player.Tap("dailyAnswer");
    player.WaitFor("answerPlate");
    // An answer that came free with time must not be stored as a bought one.
    EXPECT_EQ(SaveData::AnswerStageLoad(ProblemContext::StageNumber), 0);

    player.Tap("back");
    player.Tap("giveUp/yes");
    player.WaitForScene("Title");
    // Giving up is reported as 1, where a completed run reports 0.
    EXPECT_EQ(server.LastField("GameHistory/InsertDailyTsume", "end_type"), "1");
    EXPECT_EQ(server.LastField("GameHistory/InsertDailyTsume", "play_count"), "1");
    EXPECT_FALSE(ProblemContext::DailyModeFlg);
}

TEST(Calendar, ShowsReadableRecordsFromItsFirstMonthToThisOne) {
    Player player({.scene = "Title", .now = {2018, 9, 10}, .prepare = [] {
                       // 3725.5 seconds show as "02:05", without the hour and the fraction.
                       SaveData::DailyTsumeRecord("2018_9_1", "1_3725.5");
                       SaveData::DailyTsumeRecord("2018_9_2", "nonsense");
                       SaveData::DailyTsumeRecord("2018_9_3", "2_12");
                       // A difficulty that the run does not have, or a time that is no time, does not read.
                       int day = 4;
                       for (const char* damaged : {"1_nan", "1_inf", "9_-50", "-7_65.5", "9_12"})
                           SaveData::DailyTsumeRecord(QString("2018_9_%1").arg(day++), damaged);
                   }});
    player.Tap("calendar");
    player.Wait(0.5);
    EXPECT_EQ(player.TextOf("day1/time"), "02:05");
    EXPECT_FALSE(player.Sees("day2/stamp"));
    EXPECT_TRUE(player.Sees("day3/stamp"));
    for (int day = 4; day <= 8; ++day) EXPECT_FALSE(player.Sees(QString("day%1/stamp").arg(day))) << day;
    // The list must hold an entry that is exactly this text; a longer message containing it does
    // not count.
    EXPECT_TRUE(player.log.errors.contains("Error")) << "a record that does not read is logged so";
    // Weeks begin on Sunday, which puts a Saturday in the last column and the seventh, a Friday,
    // to its left.
    EXPECT_GT(player.Find("day1")->x(), player.Find("day7")->x()) << "the first is a Saturday";
    // September has 30 days, and it is the current month, so there is nothing after it to turn to.
    EXPECT_FALSE(player.Sees("day31") || player.Sees("nextMonth"));
    player.Tap("previousMonth");
    EXPECT_EQ(player.TextOf("month"), "8月");
    EXPECT_TRUE(player.Sees("day31"));
    // August 2018 is the first month the calendar has.
    EXPECT_FALSE(player.Sees("previousMonth"));
}

}  // namespace
