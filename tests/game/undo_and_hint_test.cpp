/*
 * Checks how a running game takes back moves and gives hints, and what each costs: a watched
 * video, a ticket or diamonds. Most tests set allowances and holdings in the prepare function,
 * play through the user interface, and then compare the position, the engine's move list and the
 * stored amounts. A payment must match something delivered, so several tests interrupt the process
 * between the two. Time is moved by running a single long frame, which lets a twelve-hour wait
 * pass at once. The gauge and the demonstration of a hinted move are tested here too.
 */
#include <QSignalSpy>
#include <csignal>

#include "ai/engine/kestrel_ai.h"
#include "ai/engine/m_layer.h"
#include "app/l10n/time_text.h"
#include "game/normal/game_controller.h"
#include "persistence/storage/server_save.h"
#include "platform/frame_loop.h"
#include "rules/kyokumen_util.h"
#include "tests/support/board_player.h"
#include "tests/support/phone_sheets.h"
#include "tests/support/victim.h"

namespace {

GameController& Game(BoardPlayer& player) { return player.Board<GameController>(); }

bool IsOffered(BoardPlayer& player, const QString& button) {
    return player.Find<ButtonView>(button)->Interactable();
}

void PlayAndAwaitReply(BoardPlayer& player, const QString& moves) {
    player.Play(moves);
    player.WaitForTurn();
}

// Needs enough diamonds and a hint left in the game's allowance. The text appears once the hint
// has been found, so the wait also covers the search.
void BuyHint(BoardPlayer& player) {
    player.Tap("hint");
    player.Tap("hintExchange/yes");
    player.WaitFor("hintText");
}

}  // namespace

TEST(Undo, AVideoWatchedToItsEndTakesBackTwoPliesAsOftenAsAllowed) {
    BoardPlayer player(GameAgainst(3, false, [] { ServerSave::ServerVideoMattaOneGame.Set(1); }));
    EXPECT_FALSE(IsOffered(player, "undo"));
    PlayAndAwaitReply(player, "7776FU");
    const Kyokumen before = Game(player).gameProgram.kyokumen;
    PlayAndAwaitReply(player, "2726FU");

    player.Tap("undo");
    player.Tap("videoOffer/yes");
    SkipVideo(player);
    // A video broken off gives no undo and does not use up the single one allowed per game, or the
    // next offer could not appear.
    EXPECT_EQ(Game(player).gameTurn(), 4);

    player.Tap("undo");
    player.Tap("videoOffer/yes");
    WatchVideo(player);
    player.WaitForTurn();
    // Two plies go back, from turn 4 to 2: the user's 2726FU and the reply to it.
    EXPECT_EQ(Game(player).gameProgram.kyokumen, before);
    EXPECT_EQ(player.Square("27").komaInf, FU);
    EXPECT_EQ(MLayer::Instance().GetNumMoves(), 2);
    EXPECT_EQ(ServerSave::ServerVideoMattaOneDay.Get(), 9);
    // There are moves to take back, but the game's one video undo has been used.
    EXPECT_FALSE(IsOffered(player, "undo"));
    PlayAndAwaitReply(player, "1716FU");
    EXPECT_EQ(Game(player).gameTurn(), 4);
}

TEST(Undo, TheLastMoveStillOnTheBoardIsMarked) {
    BoardPlayer player(GameAgainst(-1, false, [] { SaveData::HitHaveKey.Set(2); }));
    player.Play("7776FU3334FU");
    EXPECT_EQ(player.SquaresWhere(&PanelNode::LastMove), QStringList({"33", "34"}));
    // Between two persons an undo takes back one ply. After the first, 7776FU is the last move and
    // 76 and 77 are marked; after the second, no move is left to mark.
    for (const QStringList& marked : {QStringList{"76", "77"}, QStringList{}}) {
        player.Tap("undo");
        player.Tap("ticketOffer/yes");
        player.WaitUntil([&] { return !Game(player).mattaCyecling; });
        EXPECT_EQ(player.SquaresWhere(&PanelNode::LastMove), marked);
    }
    EXPECT_EQ(Game(player).gameTurn(), 0);
}

TEST(Undo, ATicketIsSpentOnlyWhenTheUndoStarts) {
    BoardPlayer player(GameAgainst(3, true, [] { SaveData::HitHaveKey.Set(2); }));
    player.WaitForTurn();
    player.Tap("undo");
    EXPECT_FALSE(player.Sees("ticketOffer")) << "the computer's opening move cannot be undone";

    PlayAndAwaitReply(player, "3334FU");
    player.Tap("undo");
    EXPECT_EQ(player.TextOf("ticketOffer/held"), "所持数 2");
    // While the engine is marked as thinking, the accepted undo has to wait. The ticket must not
    // be deducted in that time, since nothing has been taken back yet.
    MLayer::Instance().m_fIsThinking = true;
    player.Tap("ticketOffer/yes");
    player.Wait(1);
    EXPECT_EQ(SaveData::HitHaveKey.Get(), 2);
    MLayer::Instance().m_fIsThinking = false;
    player.Wait(2);
    EXPECT_EQ(SaveData::HitHaveKey.Get(), 1);
    // The computer's opening, 3334FU and the reply made three plies, and two of them are undone.
    EXPECT_EQ(Game(player).gameTurn(), 1);
}

// The process dies as soon as the undo has been shown: the ticket it used is spent for good.
TEST(Undo, ATicketShownAsUsedStaysSpentAfterAKill) {
    // The test body runs in two processes. The started one plays and kills itself inside this
    // branch; the one that started it goes on below and reads the profile left behind.
    if (const auto victim = Victim::Current()) {
        Player::Options options = GameAgainst(3, false, [] { SaveData::HitHaveKey.Set(2); });
        options.profileFolder = victim->profileFolder;
        BoardPlayer player(options);
        // Puts the two tickets on disk first, so that the 1 read at the end can only come from the
        // spending.
        ASSERT_TRUE(Preferences::Flush());
        PlayAndAwaitReply(player, "7776FU");
        player.Tap("undo");
        player.Tap("ticketOffer/yes");
        player.WaitUntil([&] { return Game(player).gameTurn() == 0; });
        // SIGKILL cannot be caught and runs no destructors, so nothing can be written on the way
        // out. What the next run finds was already stored.
        std::raise(SIGKILL);
    }
    TestServer server;
    const QTemporaryDir folder;
    ASSERT_TRUE(Victim::RunUntilKilled(server, folder));
    const TestProfile nextRun(Victim::ProfileIn(folder));
    EXPECT_EQ(SaveData::HitHaveKey.Get(), 1);
}

TEST(Hint, AVideoGivesOneAndStartsTheCoolDown) {
    BoardPlayer player(GameAgainst(3));
    player.Tap("hint");
    player.Tap("hintExchange/video");
    player.Tap("hintVideo/yes");
    WatchVideo(player);
    player.WaitFor("hintText");
    // The two marks are the squares the hinted move leaves and reaches.
    EXPECT_EQ(player.SquaresWhere(&PanelNode::HintMark).size(), 2);
    EXPECT_FALSE(IsOffered(player, "hint"));
    player.Screenshot("hint");

    PlayAndAwaitReply(player, "7776FU");
    EXPECT_FALSE(player.Sees("hintText"));
    EXPECT_THAT(player.SquaresWhere(&PanelNode::HintMark), testing::IsEmpty());
    player.Tap("hint");
    // The text stops short of the last digit so that it matches from 11:59:50 to 11:59:59,
    // whatever few frames have passed.
    EXPECT_TRUE(player.Reads("11:59:5"));
    EXPECT_FALSE(IsOffered(player, "hintExchange/video"));
    FrameLoop::Instance().RunFrame(12 * 3600);
    EXPECT_TRUE(IsOffered(player, "hintExchange/video"));
}

// As on a device whose clock was set back after a video: the wait shows no more than the cool-down, and the
// stored moment stays, so that the clock coming forward again offers no video before the real cool-down ends.
TEST(Hint, AVideoUsedAheadOfTheClockWaitsFromItsOwnMoment) {
    const DateTime used(2030, 1, 1, 1, 30, 38);
    BoardPlayer player(
        GameAgainst(3, false, [used] { HintOffer::HintVideoLastUseTime.Set(used.ToString()); }));
    player.Tap("hint");
    player.Wait(0.5);
    // The stored moment lies ahead of the clock, so the plain difference would exceed twelve
    // hours. The display is capped at 12:00:00.
    EXPECT_TRUE(player.Reads("12:00:00") || player.Reads("11:59:5"));
    EXPECT_FALSE(IsOffered(player, "hintExchange/video"));
    FrameLoop::Instance().RunFrame(12 * 3600);
    EXPECT_FALSE(IsOffered(player, "hintExchange/video"));
    EXPECT_EQ(HintOffer::HintVideoLastUseTime.Get(), used.ToString());
    // Runs one second past 13:30:38 on that day, twelve hours after the stored moment.
    FrameLoop::Instance().RunFrame((used.AddHours(12) - Clock::Now()).TotalSeconds() + 1);
    EXPECT_TRUE(IsOffered(player, "hintExchange/video"));
}

// The hint's cool-down reads hours, minutes and seconds also in its last hour, where the fortune's wait
// drops the hours.
using HintCoolDown = LanguageTest;
TEST_P(HintCoolDown, ReadsHoursMinutesAndSecondsInItsLastHour) {
    Player::Options options = GameAgainst(3, false, [] {
        // Sets the last use 11:23:40 ago, which leaves 36 minutes and 20 seconds of the twelve
        // hours.
        HintOffer::HintVideoLastUseTime.Set(Clock::Now().AddSeconds(36 * 60 + 20 - 12 * 3600).ToString());
    });
    options.locale = GetParam();
    BoardPlayer player(options);
    player.Tap("hint");
    player.Wait(0.5);
    EXPECT_TRUE(player.Reads("00:36:")) << "the cool-down shows no hours";
    EXPECT_FALSE(IsOffered(player, "hintExchange/video"));
    player.Screenshot("hintCoolDown");
    EXPECT_EQ(TimeText::Countdown(36 * 60 + 20), "36:20");
}
IN_EVERY_LANGUAGE(HintCoolDown);

TEST(Hint, CostsDiamondsUpToTheAllowanceAndNamesWhitesSquaresAsTheBoardDoes) {
    BoardPlayer player(GameAgainst(3, true, [] {
        SaveData::Diamond.Set(20);
        SaveData::HintOnePlay.Set(2);
    }));
    player.WaitForTurn();
    BuyHint(player);
    // One hint costs five diamonds.
    EXPECT_EQ(SaveData::Diamond.Get(), 15);
    // Hints are kept per side, and index 1 is White, the user here.
    const Te hint = Game(player).hintAI[1]->GetBestMove();
    EXPECT_TRUE(Game(player).board->At(hint._to)->HintMark());
    // The squares are named as the board's labels name them.
    EXPECT_TRUE(
        player.TextOf("hintText").startsWith(QString::fromStdString("▲" + KyokumenUtil::PosText(hint._to))));
    player.Screenshot("whiteHint");
    // The gauge's red is Black's, as on the graph, also when the near player is White.
    player.Find("gauge/share")->setProperty("fillAmount", 0.8);
    player.Wait(0.5);
    // The share is that of the near player. White's 0.8 leaves 0.2 of the bar for Black.
    EXPECT_NEAR(player.Find("gauge/bar/blackPart")->width() / player.Find("gauge/bar")->width(), 0.2, 0.01);
    // Squares are stored counted from the opposite corner: suji 7 and dan 6 read as "34".
    EXPECT_EQ(KyokumenUtil::PosText(hint._to),
              QString("%1%2").arg(10 - hint._to.suji).arg(10 - hint._to.dan).toStdString());

    player.Play(hint);
    player.WaitForTurn();
    BuyHint(player);
    PlayAndAwaitReply(player, "1314FU");
    // Ten diamonds would still pay for two hints, but the two allowed per game have been given.
    EXPECT_FALSE(IsOffered(player, "hint"));
}

TEST(Hint, NoneIsOfferedOrPaidForWithoutTheEngine) {
    const WithoutEngine noEngine;
    BoardPlayer player(GameAgainst(10, false, [] { SaveData::Diamond.Set(20); }));
    EXPECT_FALSE(Game(player).hintAI[0] || Game(player).hintAI[1]);
    EXPECT_FALSE(IsOffered(player, "hint"));
    // Called directly because the disabled button gives no way to it. The same goes for deliver
    // below, which must report failure so that nothing is paid.
    Game(player).HintVideoShow();
    player.Wait(1);
    EXPECT_FALSE(player.Sees("testAd"));
    EXPECT_FALSE(Game(player).hintOffer->exchange->deliver());
    PlayAndAwaitReply(player, "7776FU");
    EXPECT_FALSE(IsOffered(player, "hint"));
    EXPECT_FALSE(player.Sees("hintText"));
    EXPECT_EQ(SaveData::Diamond.Get(), 20);
    // Nor is there a gauge that would stand at half for the whole game.
    EXPECT_FALSE(player.Sees("gauge"));
}

TEST(Hint, ItsButtonPulsesAfterHalfAMinuteOfThought) {
    BoardPlayer player(GameAgainst(-1));
    const QSignalSpy pulses(Game(player).hintButton, &HintButtonView::pulsed);
    player.Play("7776FU");
    player.Wait(29);
    EXPECT_EQ(pulses.size(), 0);
    player.Wait(17);
    EXPECT_EQ(pulses.size(), 2);
}

TEST(Gauge, IsHalfFullAtZeroAndNeverQuiteEmptyBeyondItsEnds) {
    BoardPlayer player(GameAgainst(-1));
    for (const auto& [value, fill] : {std::pair{0, 0.5f}, {5000, 0.75f}, {20000, 0.95f}, {-20000, 0.05f}}) {
        // The share is 0.5 plus the value divided by 20000, kept between 0.05 and 0.95: 5000 gives
        // 0.75, while 20000 would give 1.5 and is cut to 0.95.
        Game(player).SituationGaugePrint(value);
        EXPECT_FLOAT_EQ(player.Find<ImageView>("gauge/share")->FillAmount(), fill);
    }
    // Black throws a bishop away; between two persons the gauge is Black's.
    PlayAndAwaitReply(player, "7776FU4132KI8833UM2233KA9998KY");
    player.Wait(0.1);
    // Black's bishop took a pawn on 33 and was retaken. Two neighbouring entries are checked
    // because the side to move changes between them, and the sign must not change with it.
    EXPECT_LT(Game(player).situationLog[4], -500);
    EXPECT_LT(Game(player).situationLog[5], -500);
}

TEST(Hint, ADemonstrationPlaysTheMoveAndTakesItBack) {
    BoardPlayer player(GameAgainst(3));
    Game(player).Run(Game(player).HintDemonStration(Te("7776FU", 0), {}));
    player.Wait(0.3);
    EXPECT_EQ(player.Square("76").komaInf, FU);
    player.WaitUntil([&] { return !Game(player).hintDemonStrationing; });
    // The demonstration must leave no trace in the position, and the same move can then be played
    // in earnest.
    EXPECT_EQ(Game(player).gameProgram.kyokumen, Kyokumen::Start());
    player.Play("7776FU");
}
