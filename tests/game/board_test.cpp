/*
 * Drives the board screen by taps, scripted moves and the back key, then reads squares, hand
 * counters and marks back to see what the player is shown. A scripted move names the square left,
 * the square reached and the piece as it stands afterwards, with 00 as the start of a drop. Taps
 * go through selection and promotion questions, while scripted moves state their outcome outright.
 * The last two tests open no screen and call the arrow and graph calculations directly.
 */
#include "app/shell/game_setting.h"
#include "game/board/move_arrow.h"
#include "game/board/situation_graph.h"
#include "game/loop/game_move_controller.h"
#include "tests/support/board_player.h"
#include "tests/support/mate_games.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

QStringList Destinations(BoardPlayer& player) { return player.SquaresWhere(&PanelNode::goAble); }

}  // namespace

TEST(Board, TheSelectionFollowsTheTaps) {
    BoardPlayer player(GameAgainst(-1));
    // The rook on 28 slides along its rank up to 78, because its own bishop stands on 88 and its
    // own pawn blocks 27.
    player.TapSquare("28");
    EXPECT_THAT(Destinations(player), ElementsAre("18", "38", "48", "58", "68", "78"));
    EXPECT_TRUE(player.Sees("shade"));
    // Tapping another piece of one's own moves the selection to it instead of ending it.
    player.TapSquare("77");
    EXPECT_THAT(Destinations(player), ElementsAre("76"));
    EXPECT_THAT(player.SquaresWhere(&PanelNode::Fly), ElementsAre("77"));

    // The piece again, an opposing piece and an empty square all end the selection.
    for (const char* square : {"77", "33", "55"}) {
        player.TapSquare(square);
        EXPECT_THAT(Destinations(player), IsEmpty()) << square;
        EXPECT_THAT(player.SquaresWhere(&PanelNode::Fly), IsEmpty()) << square;
        EXPECT_FALSE(player.Sees("shade")) << square;
        // Selects 77 again, so that the next square is tapped while a selection is live.
        player.TapSquare("77");
    }

    // Turning the marks off only hides them: 26 has no style, yet the second tap still plays the
    // move there.
    GameSetting::movesMark.Set(false);
    player.TapSquare("27");
    EXPECT_EQ(player.Square("26").GoAbleStyle(), -1);
    player.TapSquare("26");
    player.WaitForTurn();
    EXPECT_EQ(player.Moves(), "2726FU");
    EXPECT_THAT(player.SquaresWhere(&PanelNode::LastMove), ElementsAre("26", "27"));
    EXPECT_TRUE(player.sounds.contains("SE_Koma"));
}

TEST(Board, PromotionIsAskedOrForcedAndPiecesAreDropped) {
    BoardPlayer player(GameAgainst(-1));
    player.Play("1716FU9394FU1615FU9495FU1514FU9596FU");
    player.WaitForTurn();
    player.TapSquare("14");
    player.TapSquare("13");
    // Cancelling takes the whole move back, so the count stays at the six scripted moves and the
    // pawn is no longer selected.
    player.Tap("promotion/cancel");
    EXPECT_EQ(player.Board().gameTurn(), 6);
    EXPECT_THAT(Destinations(player), IsEmpty());

    player.Play("1413FU9697TO1312FU9787TO");
    EXPECT_EQ(player.Square("12").komaInf, FU);
    EXPECT_EQ(player.Square("87").komaInf, ETO);
    // White has taken the pawns on 97 and 87. Black has taken just the one on 13, and a single
    // piece shows no number.
    EXPECT_EQ(player.TextOf("hand1FU"), "2");
    EXPECT_EQ(player.TextOf("hand0FU"), "");
    player.WaitForTurn();
    // A pawn on the last rank could never move again, so it promotes without a question.
    player.TapSquare("12");
    player.TapSquare("11");
    EXPECT_FALSE(player.Sees("promotion"));
    player.WaitForTurn();
    EXPECT_EQ(player.Square("11").komaInf, TO);

    player.TapHand(0, "FU");
    EXPECT_THAT(Destinations(player), IsEmpty()) << "it is White's turn";
    player.TapHand(1, "FU");
    // White has no unpromoted pawn left on files 1 and 9, the only files where a second pawn would
    // not be doubled. Rank 9 is missing because a white pawn there could not move.
    EXPECT_THAT(Destinations(player), ElementsAre("12", "13", "14", "15", "16", "17", "18", "92", "93", "94",
                                                  "95", "96", "97", "98"));
    player.TapHand(1, "FU");
    EXPECT_THAT(Destinations(player), IsEmpty());
    player.Play("0098FU");
    EXPECT_EQ(player.Square("98").komaInf, EFU);
    EXPECT_EQ(player.TextOf("hand1FU"), "");
}

TEST(Board, ShowsChecksTargetsArrowsAndAdvice) {
    BoardPlayer player(GameAgainst(-1, false, [] {
        SaveData::BegConf1Target.Set(1);
        SaveData::BegConf2MoveArrow.Set(1);
        GameSetting::goAbleMark.Set(2);
    }));
    player.Tap("hintAppeal");
    player.Wait(2);
    // Both pawn moves open the long diagonal, so each bishop attacks the other.
    player.Play("7776FU3334FU");
    EXPECT_EQ(player.Square("22").TargetShown(), PanelNode::EnemyTarget);
    EXPECT_EQ(player.Square("88").TargetShown(), PanelNode::OwnTarget);
    EXPECT_EQ(player.SquaresWhere(&PanelNode::TargetShown).size(), 2);

    // The bishop dropped on 33 checks the king on 51 through the empty square 42.
    player.Play("8822UM3122GI0033KA");
    player.WaitForTurn();
    EXPECT_TRUE(player.Sees("checkLine"));
    player.TapSquare("21");
    EXPECT_EQ(player.Square("21").ArrowSprite(), MoveArrow::GetEffect(KE, false));
    // A drop of White is marked on White's hand piece.
    player.Board().HintMarkSet(Te("0042KA", 1));
    EXPECT_TRUE(player.Find<PanelNode>("hand1KA")->HintMark());
    player.Board().DenshoMarkSet(Te("2233GI", 1));
    player.Square("51").TutorialMarkChenge(true);
    player.Square("88").SetMoveArrow(UM, true);
    player.Screenshot("marks");
    player.TapSquare("21");
    EXPECT_EQ(player.Square("21").ArrowSprite(), "");

    // The first press opens the settings and the second closes them. The king is still in check,
    // so only the switch can have removed the line.
    player.PressBack();
    player.Wait(0.5);
    player.Tap("boardSettings/checkLine");
    player.Tap("boardSettings/gauge");
    player.PressBack();
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("checkLine"));
    EXPECT_FALSE(player.Sees("gauge"));
}

TEST(Board, ReadsOutAMateAndLeavesThePositionAsItWas) {
    BoardPlayer player({.scene = "game/BareBoard.qml"});
    GameControllerBase& board = player.Board();
    EXPECT_THAT(board.GetCheckmateText(7), IsEmpty());
    EXPECT_EQ(player.TextOf("readOut"), "詰みはありません");

    for (const MateGame& game : kMateGames) {
        // Keeps a copy of the position, since the search works on the board's own one and must
        // hand it back unchanged.
        const Kyokumen position = board.gameProgram.kyokumen = game.Problem();
        const std::vector<Te> line = board.GetCheckmateText(game.plies);
        EXPECT_EQ(board.gameProgram.kyokumen, position);
        EXPECT_EQ(player.TextOf("readOut").count("  "), game.plies);
        // Replays the line from the start of the problem, so that a line of the right length that
        // does not mate is caught too.
        const PackedKifu::Replay end = PackedKifu::Validate(PackedKifu::KifuToString(line), position, 0);
        EXPECT_TRUE(end && !end.kyokumen.HasLegalMove(1)) << game.startTurn;
    }
}

TEST(MoveArrow, PromotedMinorPiecesMoveLikeAGold) {
    using enum MoveArrow::MoveArrowType;
    // Different codes may share an arrow, as 2 and 18 do, and a code such as 13 must give none.
    const std::pair<int, MoveArrow::MoveArrowType> cases[] = {{2, KYOU}, {18, KYOU}, {12, KIN},
                                                              {25, KIN}, {30, UMA},  {15, RYUU},
                                                              {0, NONE}, {13, NONE}, {16, NONE}};
    for (const auto& [code, type] : cases) EXPECT_EQ(MoveArrow::TypeOf(KOMAINF(code)), type) << code;
}

TEST(SituationGraph, TakesTheFirstScaleAboveItsValues) {
    // The sign is ignored and the scale must be strictly greater: 299 fits under 300, but -300
    // needs 900. INT_MIN has no positive counterpart in an int and still has to end at the top
    // scale.
    const std::pair<std::vector<int>, int> cases[] = {{{}, 300},      {{0, 299}, 300}, {{-300}, 900},
                                                      {{8099}, 8100}, {{8100}, 9999},  {{INT_MIN}, 9999}};
    for (const auto& [values, top] : cases) EXPECT_EQ(SituationGraph(values, {100, 100}).labels[0], top);

    // Two values share the width of 800, so each step is 400, starting from the origin. 12000 is
    // cut to the top scale of 9999 and lands at half the height, 300.
    EXPECT_THAT(SituationGraph(std::vector{12000, -9999}, {800, 600}).points,
                ElementsAre(QPointF(0, 0), QPointF(400, 300), QPointF(800, -300)));
}
