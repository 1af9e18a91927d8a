/*
 * Opens a finished 24-move game in the review scene and drives it through the user interface:
 * stepping, jumping, saving, and playing on from a chosen turn. Review() supplies the record
 * through static fields of KansouGameController before the scene uses them, and JumpTo and Resume
 * work the dialogs. Resumed play keeps the moves up to the chosen turn as its beginning, so the
 * tests compare the controller's turn count with the engine's move count. Whose turn it is after a
 * jump follows from parity: Black is to move after an even number of moves, White after an odd
 * one.
 */
#include "ai/engine/m_layer.h"
#include "game/review/kansou_game_controller.h"
#include "game/setup/taikyoku_set_up_manager.h"
#include "kifu/codec/packed_kifu.h"
#include "kifu/store/saved_games.h"
#include "kifu/store/taikyoku_log.h"
#include "tests/support/board_player.h"

namespace {

// Black's rook promotes at the 15th move, and moves on as a dragon.
const QString kRecord =
    "7776FU3334FU2726FU8384FU2625FU8485FU2524FU2324FU2824HI4132KI6978KI8586FU8786FU8286HI"
    "2422RY3122GI8822UM3222KI0087FU8682HI1716FU1314FU9796FU9394FU";

// The review of that game, lost against level 3.
Player::Options Review(bool userWasWhite = false) {
    // The lambda captures by value because it runs after this function has returned, when
    // userWasWhite is gone.
    return {.scene = "KansouGame", .prepare = [=] {
                KifuData game;
                game.kifu = PackedKifu::StringToKifu(kRecord.toStdString());
                game.level = 3;
                game.order = userWasWhite;
                game.result = 1;
                game.insertDataTtime = "01/02/2026 03:04:05";
                KansouGameController::kifuData = game;
                // One evaluation per move. The resize has to come before the write to index 4,
                // which is the value shown at turn 5.
                KansouGameController::gameSituationLog.resize(game.kifu.size());
                KansouGameController::gameSituationLog[4] = 2000;
                SaveData::HitHaveKey.Set(5);
            }};
}

KansouGameController& Game(BoardPlayer& player) { return player.Board<KansouGameController>(); }

void JumpTo(BoardPlayer& player, const QString& typed) {
    player.Tap("jump");
    player.Type("jumpDialog/turn", typed);
    player.Tap("jumpDialog/yes");
}

// Assumes the dialog opens with the computer chosen: choice0 is never tapped, and the check mark
// is expected on it when twoPersons is false.
void Resume(BoardPlayer& player, bool twoPersons) {
    player.Tap("resume");
    if (twoPersons) player.Tap("resumeDialog/opponent/choice1");
    // The chosen opponent carries the check mark.
    const auto mark = [&](int choice) {
        return player.Find(QString("resumeDialog/opponent/choice%1").arg(choice))
            ->property("sprite")
            .toString();
    };
    EXPECT_EQ(std::pair(mark(0), mark(1)), twoPersons ? std::pair(QString(), QString("icons/check"))
                                                      : std::pair(QString("icons/check"), QString()));
    player.Tap("resumeDialog/yes");
}

}  // namespace

TEST(Review, StepsJumpsAndDrawsItsGraph) {
    BoardPlayer player(Review());
    EXPECT_FALSE(player.Sees("debug/situation") || player.Sees("developer"));
    player.Tap("previous");
    EXPECT_EQ(player.TextOf("counter"), "0 / 24");
    player.TapSquare("77");
    EXPECT_FALSE(player.Square("77").Fly());

    // The order counts. "99" is cut to the last turn, then "x", which is no number, has to leave
    // the counter at 24, and "-3" is raised to 0.
    const std::pair<const char*, const char*> jumps[] = {
        {"99", "24 / 24"}, {"x", "24 / 24"}, {"-3", "0 / 24"}, {"14", "14 / 24"}};
    for (const auto& [typed, counter] : jumps) {
        JumpTo(player, typed);
        EXPECT_EQ(player.TextOf("counter"), counter);
        // At the last turn there is nothing to play on from, so the button is disabled exactly
        // when the end notice shows.
        EXPECT_EQ(player.Find<ButtonView>("resume")->Interactable(), !player.Sees("recordEnd"));
        EXPECT_EQ(player.Sees("recordEnd"), QString(counter).startsWith("24"));
    }
    player.Tap("next");
    player.Wait(0.3);
    // The 15th move, 2422RY, takes the bishop on 22 and promotes.
    EXPECT_EQ(player.Square("22").komaInf, RY);
    player.Tap("previous");
    player.Wait(0.3);
    // Stepping back must undo both effects of that move: the dragon is a rook on 24 again, and
    // White's bishop is back on 22.
    EXPECT_EQ(std::pair(player.Square("24").komaInf, player.Square("22").komaInf), std::pair(HI, EKA));

    JumpTo(player, "5");
    // The share is 0.5 plus the value divided by 20000, so 2000 gives 0.6.
    EXPECT_FLOAT_EQ(player.Find<ImageView>("gauge/share")->FillAmount(), 0.6f);
    player.Tap("showGraph");
    EXPECT_EQ(player.TextOf("graph/turns"), "5ターン");
    EXPECT_TRUE(player.Reads("-2700"));
    // Holding the button repeats the step. The 19 turns from 5 to 24 pass within the five seconds,
    // and the count stops at the end.
    player.Press("next");
    player.Wait(5);
    player.Release();
    EXPECT_EQ(player.TextOf("graph/turns"), "24ターン");
}

TEST(Review, TheJumpFieldOpensEmpty) {
    BoardPlayer player(Review());
    const QString opening = player.TextOf("counter");
    JumpTo(player, "abc");
    EXPECT_EQ(player.TextOf("counter"), opening);
    player.Tap("jump");
    // The rejected "abc" must not linger, or typing 9 next would be added to it.
    EXPECT_EQ(player.Find<InputFieldView>("jumpDialog/turn")->Text(), "");
    player.Tap("jumpDialog/no");
    JumpTo(player, "9");
    EXPECT_EQ(player.TextOf("counter"), "9 / 24");
}

TEST(Review, SavesTheReviewedGameOnce) {
    BoardPlayer player(Review());
    player.Tap("saveRecord");
    player.Type("saveDialog/title", "横歩");
    player.Tap("saveDialog/ok");
    player.Tap("saved/ok");
    const KifuLocalUserData saved = SavedGames::KifuLoadDirect(1).value();
    EXPECT_EQ(saved.kifu, kRecord);
    EXPECT_EQ(saved.level, 3);
    // The saved date is that of the reviewed game, not the moment of saving.
    EXPECT_EQ(saved.insertDatetime, "01/02/2026 03:04:05");
    EXPECT_FALSE(player.Find<ButtonView>("saveRecord")->Interactable());
}

TEST(Review, TheTitleOfAPlayedOnGameStartsEmpty) {
    BoardPlayer player(Review(true));
    player.Tap("saveRecord");
    player.Type("saveDialog/title", "friend rec");
    player.Tap("saveDialog/ok");
    player.Tap("saved/ok");
    // Saving first puts a title into the dialog, which the dialog for the continued game must not
    // show again. After 21 moves White is to move, so 9394FU is White's.
    JumpTo(player, "21");
    Resume(player, true);
    player.Play("9394FU");
    player.Tap("resign");
    player.Tap("resignDialog/yes");
    player.Tap("result/save");
    EXPECT_EQ(player.Find<InputFieldView>("saveDialog/title")->Text(), "");
}

TEST(Review, ResumingAfter21MovesAndPlayingTenSaves31) {
    BoardPlayer player(Review(true));
    JumpTo(player, "21");
    Resume(player, true);
    EXPECT_EQ(Game(player).GetFullGameTurn(), 21);
    EXPECT_EQ(MLayer::Instance().GetNumMoves(), 21);
    // The user was White in the reviewed game, which would put White near. A negative y is the
    // near side.
    EXPECT_LT(player.Find<PanelNode>("hand0KA")->WorldPosition().y(), 0)
        << "two persons play with Black near";

    const QString played = "9394FU9796FU1314FU5756FU5354FU4746FU4344FU3736FU6364FU6766FU";
    player.Play(played);
    player.Tap("resign");
    player.Tap("resignDialog/yes");
    player.Tap("result/save");
    player.Type("saveDialog/title", "続き");
    player.Tap("saveDialog/ok");
    player.Tap("saved/ok");
    const KifuLocalUserData saved = SavedGames::KifuLoadDirect(1).value();
    // A move takes six characters, so the first 126 characters are the 21 replayed moves. The ten
    // new ones make 31, and level -1 marks a game of two persons.
    EXPECT_EQ(saved.kifu, kRecord.left(21 * 6) + played);
    EXPECT_EQ(std::pair(saved.count, saved.level), std::pair(31, -1));
    EXPECT_EQ(TaikyokuLog::LogData.Get(), "");

    player.Wait(3);
    player.Tap("result/toReplay");
    player.Wait(0.1);
    // The replay comes back with the reviewed record of 24 moves at the turn where play was
    // resumed, not with the 31-move game.
    EXPECT_EQ(player.TextOf("counter"), "21 / 24");
}

TEST(Review, AnUndoNeverReachesIntoTheReplayedMoves) {
    BoardPlayer player(Review());
    JumpTo(player, "5");
    Resume(player, false);
    player.WaitForTurn();
    // After five moves White, the computer, is to move, and its reply makes six.
    EXPECT_EQ(Game(player).GetFullGameTurn(), 6);
    player.Tap("undo");
    // The user has made no move since resuming, so there is nothing of theirs to take back and no
    // ticket is asked for.
    EXPECT_FALSE(player.Sees("ticketOffer"));

    player.Play("1716FU");
    player.WaitForTurn();
    player.Tap("undo");
    player.Tap("ticketOffer/yes");
    player.WaitForTurn();
    // 1716FU and its reply led to turn 8, and the undo takes both back. The engine's own move list
    // has to shrink with the game's.
    EXPECT_EQ(Game(player).GetFullGameTurn(), 6);
    EXPECT_EQ(MLayer::Instance().GetNumMoves(), 6);
}

TEST(Review, AGameOfTwoPersonsIsPlayedOnAgainstTheFirstLevel) {
    Player::Options options = Review();
    // The capture copies the old function before the assignment replaces it. Calling
    // options.prepare inside instead would not reach the original.
    options.prepare = [prepare = options.prepare] {
        prepare();
        KansouGameController::kifuData.value().level = -1;
    };
    BoardPlayer player(options);
    JumpTo(player, "4");
    Resume(player, false);
    player.WaitForTurn();
    EXPECT_EQ(Game(player).playerTypes[1], PlayerType::Cpu0);
}

TEST(Review, OpensWithTheChoicesOfTheGameThatWasPlayed) {
    BoardPlayer player(GameAgainst(2, true, [] { Kyokumen::SetTeaiStatus(true, Kyokumen::TEAI_2_KAKU); }));
    player.WaitForTurn();
    player.Tap("resign");
    player.Tap("resignDialog/yes");
    player.Wait(4);
    // Changes the level for a next game after this one has ended. The review must still take level
    // 2 from the game that was played.
    player.Choose("choices/level", 9);
    player.Tap("result/review");
    player.WaitForScene("KansouGame");
    EXPECT_EQ(TaikyokuSetUpManager::cpuLevel.Get(), 2);
    EXPECT_EQ(player.Square("88").komaInf, EMPTY);
    EXPECT_TRUE(Game(player).board->IsTurned());

    Resume(player, false);
    player.WaitForTurn();
    EXPECT_EQ(Game(player).playerTypes[0], PlayerType::Cpu2);
    // Black is the computer here and sits on the far side, where y is positive.
    EXPECT_GT(Game(player).board->teContents[0]->WorldPosition().y(), 0);
}

using ReviewDeveloperPanel = LanguageTest;

TEST_P(ReviewDeveloperPanel, ShowsTheEvaluationFoldsAwayAndEndsResumedPlay) {
    Player::Options options = Review(true);
    options.locale = GetParam();
    options.prepare = [prepare = options.prepare] {
        prepare();
        SaveData::DebugMode = true;
    };
    BoardPlayer player(options);
    JumpTo(player, "5");
    EXPECT_TRUE(player.TextOf("debug/situation").contains("2000"));
    player.Screenshot("developer");
    player.Tap("developer");
    EXPECT_FALSE(player.Sees("debug/situation"));
    // Unfolds the panel again, since its win button is tapped further down.
    player.Tap("developer");

    Resume(player, false);
    player.Wait(2);
    player.Screenshot("developerPlaying");
    player.Tap("debug/win");
    EXPECT_EQ(Game(player).kifuLocalUserData.value().result, GameResult::Won);
}

IN_EVERY_LANGUAGE(ReviewDeveloperPanel);
