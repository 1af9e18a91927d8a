/*
 * Walks the problem, timed, lesson and help screens by taps and takes a screenshot at each stop,
 * once per language. Each test builds its own player with the locale from GetParam(), then waits
 * for a scene or problem before the taps that depend on it. Some tests write saved or run state
 * directly to reach a screen sooner.
 */
#include "tests/tsume/problem_player.h"
#include "tsume/runs/daily_run.h"
#include "tsume/runs/random_run.h"

namespace {

using TsumeLook = LanguageTest;

TEST_P(TsumeLook, Stages) {
    ProblemPlayer player(StagesUpTo(SaveData::Hard, 39, GetParam()));
    player.Screenshot();
    SaveData::AnswerStageRecord(39, 1);
    player.Tap("stage39");
    player.WaitForProblem();
    player.Tap("answer");
    player.Screenshot("answer");
    player.Solve();
    player.Wait(0.5);
    player.Screenshot("solved");
    player.Wait(2);
    player.Screenshot("result");
    player.Tap("result/stages");
    player.WaitForScene("StageSelect");
    player.Tap("tutorial");
    player.WaitForProblem();
    player.TapThroughSpeech(2);
    player.Screenshot("tutorial");
    player.TapThroughSpeech(2);
    player.TapHand(0, "KI");
    player.Screenshot("guided");
}

TEST_P(TsumeLook, TimedModes) {
    ProblemPlayer player({.locale = GetParam(), .scene = "Title"});
    player.Tap("random");
    player.WaitForProblem();
    player.Screenshot("randomStart");
    player.Wait(3);
    player.Play(player.Problem().lastTeBuf[0]);
    player.Wait(0.5);
    player.Screenshot("randomVerdict");
    player.Tap("result/next");
    player.WaitForProblem();
    player.Solve();
    player.Wait(2);
    player.Screenshot("random");
    player.Tap("result/next");
    player.WaitForProblem();
    // Zeroing the timer while a problem is up brings the time-up dialog without playing the clock
    // down.
    RandomRun::RandomModeTimer = 0;
    player.Screenshot("timeUp");
    player.Tap("timeUp/title");
    player.WaitForScene("Title");

    // Stored before the daily screen is opened, so the record is already there when its screens
    // are drawn.
    SaveData::DailyTsumeRecord("2026_4_13", "2_523.4");
    player.Tap("daily");
    player.Screenshot("dailySetting");
    player.Tap("dailySetting/difficulty0");
    player.WaitForProblem();
    player.Screenshot("daily");
    // Puts the run on its last index, so the single Solve() below leads to the result; from turn 0
    // it would take DailyStageMax solves.
    DailyRun::DailyNowTurn = DailyRun::DailyStageMax - 1;
    player.Solve();
    player.WaitFor("dailyResult");
    player.Screenshot("dailyResult");
    player.Tap("dailyResult/stamp");
    player.WaitFor("dailyReward");
    player.Screenshot("dailyReward");
    player.Tap("dailyReward/ok");
    player.Screenshot("calendar");
}

TEST_P(TsumeLook, Lessons) {
    Player player({.locale = GetParam(), .scene = "JosekiLearnSetUp"});
    player.Tap("lesson3");
    player.Screenshot();
    player.Tap("go");
    player.WaitForScene("JosekiLearn");
    player.Screenshot();
    player.Tap("last");
    player.Screenshot("end");
}

TEST_P(TsumeLook, Help) {
    Player player({.locale = GetParam(), .scene = "Help"});
    player.Tap("piece15");
    player.Screenshot();
    player.Tap("rules");
    for (int page = 1; page <= 11; ++page) {
        // Pads the page to two digits, so page 3 gives rule03 and page 11 rule11, and the names
        // sort in page order.
        player.Screenshot(QString("rule%1").arg(page, 2, 10, QChar('0')));
        player.Tap("nextPage");
    }
}

IN_EVERY_LANGUAGE(TsumeLook);

}  // namespace
