/*
 * Plays stages and the tutorial through the screens and compares the outcome with what SaveData
 * holds. Most tests begin at the stage selection with the wanted stage as the first one not yet
 * cleared, open it, and let the solver or a chosen move decide the game. Clear counts, best times,
 * bought answers and diamonds are stored state, so two tests open the same profile folder again to
 * see what outlasted the first run. One of them runs its body in two processes, the first of which
 * is killed during a purchase.
 */
#include <QTemporaryDir>

#include "app/l10n/time_text.h"
#include "app/shell/game_setting.h"
#include "tests/support/test_server.h"
#include "tests/support/victim.h"
#include "tests/tsume/problem_player.h"
#include "tsume/play/stage_mode.h"

namespace {

// The selection must be showing the page with this stage. Returning only once the problem is ready
// lets the caller play at once.
void OpenStage(ProblemPlayer& player, int stage) {
    player.Tap("stage" + QString::number(stage));
    player.WaitForProblem();
}

// A null firstMove leaves the whole solution to the solver. Easy stage 1 is listed twice because
// two different first moves solve it, and the game has to accept both.
struct Solution {
    SaveData::Difficulty difficulty;
    int stage;
    const char* firstMove;
    // Whether the board is expected to be turned round for an attacker on side 1, as in Easy stage
    // 807 with its odd startTurn of 115.
    bool asWhite = false;
};
using StageSolutions = testing::TestWithParam<Solution>;

TEST_P(StageSolutions, ClearTheStage) {
    const auto [difficulty, stage, firstMove, asWhite] = GetParam();
    ProblemPlayer player(StagesUpTo(difficulty, stage));
    OpenStage(player, stage);
    EXPECT_EQ(player.Problem().board->IsTurned(), asWhite);
    if (firstMove) player.Play(firstMove);
    player.Solve();
    // The count began at stage - 1, so reaching stage shows that this one clear was added.
    EXPECT_EQ(SaveData::StageClear.Get(), stage);
    // Normal stage 1600 is the last of its table, so its result must not offer a next one.
    EXPECT_EQ(player.Find<ButtonView>("result/next")->Interactable(),
              stage < ShogiSingleton::stageManager().STAGE_MAX());
}
INSTANTIATE_TEST_SUITE_P(Known, StageSolutions,
                         testing::Values(Solution{SaveData::Easy, 1, "3122NG"},
                                         Solution{SaveData::Easy, 1, "3222NK"},
                                         Solution{SaveData::Normal, 1600, "0024KE"},
                                         Solution{SaveData::Hard, 1, "3322KI"},
                                         Solution{SaveData::Easy, 807, nullptr, true}),
                         [](const auto& test) { return std::to_string(test.index); });

TEST(Stages, AWrongCheckFailsAndAClearOpensTheNext) {
    TestServer server;
    const QTemporaryDir folder;
    Player::Options options = StagesUpTo(SaveData::Easy, 807);
    options.profileFolder = folder.path();
    {
        ProblemPlayer player(options);
        // With 806 stages cleared, 807 is open and 808 is still locked, so the tap must lead
        // nowhere.
        player.Tap("stage808");
        player.Wait(1);
        ASSERT_EQ(player.Scene(), "StageSelect");

        OpenStage(player, 807);
        for (const Te& te : player.Problem().lastTeBuf) EXPECT_TRUE(player.Problem().OuteCheck(te));
        // Stage 807 must have a check that does not mate at once; value() throws if it has none.
        player.Play(player.WrongCheck().value());
        player.Wait(1);
        EXPECT_EQ(SaveData::StageClear.Get(), 806);
        EXPECT_FALSE(player.Find<ButtonView>("result/next")->Interactable());
        EXPECT_EQ(server.LastField("StageWinRate/UpdateStageWinRate", "lose"), "1");

        player.Tap("result/again");
        player.WaitForProblem();
        // The time to solve adds less than a second to the wait, so the best time reads seven
        // seconds.
        player.Wait(7);
        player.Solve();
        player.WaitFor("result/rate");
        EXPECT_EQ(player.TextOf("result/best"), "00:07");
        EXPECT_TRUE(player.TextOf("result/rate").endsWith(" %"));

        // A slower clear leaves the best time.
        player.Tap("result/again");
        player.WaitForProblem();
        player.Wait(9);
        player.Solve();
        player.Tap("result/next");
        player.WaitForProblem();
        EXPECT_EQ(player.TextOf("problemTitle"), "ステージ 808");
        player.Tap("back");
        player.WaitForScene("StageSelect");
        EXPECT_EQ(player.TextOf("stage807/best"), "00:07");
        EXPECT_EQ(player.TextOf("stars"), "807");
        EXPECT_TRUE(player.Find<ButtonView>("stage808")->Interactable());
    }

    // The clear and the best time outlive the run.
    const TestProfile nextRun(folder.path());
    // Clear counts are kept by difficulty, so the difficulty is set before they are read.
    SaveData::NowDifficulty = SaveData::Easy;
    EXPECT_EQ(SaveData::StageClear.Get(), 807);
    EXPECT_EQ(SaveData::StarSum(), 807);
    EXPECT_EQ(SaveData::BestScoreLoad(807), 7);
}

TEST(Stages, PagesEndWithTheTableAndADragStartsNothing) {
    // A clear count past the table, as a damaged profile holds it, opens the last page and counts its stages.
    ProblemPlayer player(StagesUpTo(SaveData::Easy, 100000));
    // The table ends at 2100, so the last page starts at 2001 and the stars stop at 2100 instead
    // of showing 100000.
    EXPECT_EQ(player.TextOf("range"), "ステージ2001～");
    EXPECT_EQ(player.TextOf("stars"), "2100");
    EXPECT_FALSE(player.Sees("nextPage"));
    player.Tap("difficulty1");
    EXPECT_EQ(player.TextOf("range"), "ステージ1～");
    // A press that moves 40 units sideways is a drag and must not open the stage beneath it.
    player.Drag({150, 560}, {190, 560});
    player.Wait(1);
    ASSERT_EQ(player.Scene(), "StageSelect");
    player.Tap("difficulty3");
    EXPECT_TRUE(player.Sees("noStages"));
    player.PressBack();
    player.WaitForScene("Title");
}

// The process dies at the first write after the answer was bought: it holds the answer and its charge, or
// neither.
TEST(Stages, AKillNeverLeavesTheAnswerFree) {
    // This body runs in both processes. The one to be killed takes this branch and never gets to
    // the checks; the other starts it, waits for its end and reads the profile it left.
    if (const auto victim = Victim::Current()) {
        Player::Options options = StagesUpTo(SaveData::Normal, 1600);
        options.profileFolder = victim->profileFolder;
        ProblemPlayer player(options);
        SaveData::Diamond.Set(7);
        OpenStage(player, 1600);
        player.Tap("answer");
        // Everything set up so far must be on disk before the trap is set. Otherwise the next
        // write would be that of the setup and the process would die before the purchase.
        ASSERT_TRUE(Preferences::Flush());
        const auto killer = Victim::DieAtNextWrite();
        player.Tap("answerExchange/yes");
        return player.Wait(5);
    }

    TestServer server;
    const QTemporaryDir folder;
    ASSERT_TRUE(Victim::RunUntilKilled(server, folder));
    const TestProfile nextRun(Victim::ProfileIn(folder));
    SaveData::NowDifficulty = SaveData::Normal;
    // The answer costs 5, so 7 diamonds become 2. Comparing the pair catches an answer without its
    // charge as well as a charge without its answer.
    EXPECT_EQ(std::pair(SaveData::AnswerStageLoad(1600), SaveData::Diamond.Get()), std::pair(1, 2));
}

TEST(Stages, TheAnswerIsPaidOnceAndOnlyWhenItCanBeShown) {
    ProblemPlayer player(StagesUpTo(SaveData::Normal, 1600));
    SaveData::Diamond.Set(7);
    OpenStage(player, 1600);

    player.Play("0024KE");
    // A tenth of a second after the move the defender's reply is still due, and no answer can be
    // shown then.
    player.Wait(0.1);
    EXPECT_FALSE(player.Find<ButtonView>("answer")->Interactable());
    // Calls the exchange directly, past the disabled button, because the exchange itself must
    // refuse to charge. The same holds below, once the problem is solved.
    player.Problem().answerExchangeDialog->DiamondExchange();
    EXPECT_EQ(SaveData::Diamond.Get(), 7);
    player.Solve();
    player.Problem().answerExchangeDialog->DiamondExchange();
    EXPECT_EQ(SaveData::Diamond.Get(), 7);

    player.Tap("result/again");
    player.WaitForProblem();
    player.Tap("answer");
    player.Tap("answerExchange/yes");
    player.WaitFor("answerPlate");
    EXPECT_EQ(SaveData::Diamond.Get(), 2);
    EXPECT_TRUE(player.Square("24").HintMark());

    // The read-out follows the play.
    const QString wholeLine = player.TextOf("answerPlate/line");
    player.Play("0024KE");
    player.WaitForTurn();
    player.Wait(0.5);
    EXPECT_LT(player.TextOf("answerPlate/line").size(), wholeLine.size());

    player.Tap("retry");
    player.Wait(1);
    // The answer is already bought, so it appears without the exchange dialog and the 2 diamonds
    // stay.
    player.Tap("answer");
    player.WaitFor("answerPlate");
    EXPECT_EQ(SaveData::Diamond.Get(), 2);
}

TEST(Tutorial, IsOfferedOnceAndLeadsToTheStages) {
    ProblemPlayer player({.scene = "Title"});
    player.Tap("stages");
    // The back key must not bring up the quit dialog while the tutorial question is open.
    player.PressBack();
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("quitDialog"));
    player.Tap("tutorialQuestion/yes");
    player.WaitForProblem();

    player.TapThroughSpeech(4);
    EXPECT_EQ(player.Problem().lastTeBuf.size(), 1);
    EXPECT_TRUE(player.Sees("takeFirst"));
    player.TapHand(0, "KI");
    EXPECT_TRUE(player.Sees("putFirst"));
    player.TapSquare("32");
    player.Wait(2);
    // The attacker's drop has been counted, but no reply may follow until the speech has been
    // tapped through.
    EXPECT_EQ(player.Problem().gameTurn(), 105) << "the defender waits for the explanation";
    player.TapThroughSpeech(3);
    EXPECT_TRUE(player.Sees("takeSecond"));
    player.Play("4121RY");
    EXPECT_TRUE(player.Moves().endsWith("0032KI2212OU4121RY"));
    player.TapThroughSpeech(3);
    player.WaitForScene("StageSelect");
    // The tutorial is no stage and earns no star. The second visit below goes straight to the
    // stages, without the question.
    EXPECT_EQ(SaveData::StarSum(), 0);

    player.Tap("back");
    player.WaitForScene("Title");
    player.Tap("stages");
    player.WaitForScene("StageSelect");
}

TEST(Tutorial, LeavesTheStoredMarkStyleAlone) {
    ProblemPlayer player(StagesUpTo(SaveData::Easy, 1));
    GameSetting::goAbleMark.Set(2);
    player.Tap("tutorial");
    player.WaitForProblem();
    player.PressBack();
    player.Wait(0.5);
    EXPECT_FALSE(player.Problem().settingDialog->IsOpen()) << "the back key must not lead to the settings";
    // The tutorial puts mark style 0 in force without storing it, so the person's choice of 2
    // applies again on leaving.
    EXPECT_EQ(GameSetting::GoAbleMarkInForce(), 0);
    EXPECT_EQ(GameSetting::goAbleMark.Get(), 2);
    player.Tap("back");
    player.WaitForScene("StageSelect");
    EXPECT_EQ(GameSetting::GoAbleMarkInForce(), 2);
}

TEST(ProblemTexts, TimesAndRates) {
    EXPECT_EQ(TimeText::GetTimeString(0.4, false), "00:00");
    // The flag lifts a part of the first second to a whole one. It does not round up in general,
    // as 3599.9 stays at 59:59.
    EXPECT_EQ(TimeText::GetTimeString(0.4, true), "00:01");
    EXPECT_EQ(TimeText::GetTimeString(3599.9, true), "59:59");
    EXPECT_EQ(TimeText::GetTimeString(3900, true), "01:05:00");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the hour is dropped.
    EXPECT_EQ(TimeText::Minutes(3725), "02:05");
    // 739 successes in 1000 are 73.9 percent, and the fraction is cut off, not rounded.
    EXPECT_EQ(StageMode::RateText(261, 1000), "73 %");
    // No attempts, more failures than attempts, and a negative count have no rate to show.
    for (const auto& [failures, attempts] : {std::pair{0, 0}, {5, 4}, {-1, 4}}) {
        EXPECT_EQ(StageMode::RateText(failures, attempts), "-");
    }
}

}  // namespace
