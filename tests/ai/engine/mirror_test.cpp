/*
 * Drives the engine's MLayer through new games, whole records and single moves, and compares its
 * position with the one PackedKifu derives from the same text. The fixture works on the one
 * instance that MLayer hands out, so a test would inherit the last one's game if SetUp did not
 * start a new one. The last test needs no layer: it hands a position straight to MoveValidator.
 */
#include <gtest/gtest.h>

#include "ai/engine/m_layer.h"
#include "tests/support/fixtures.h"
#include "tests/support/mate_games.h"
#include "tests/support/positions.h"

namespace {

class Mirror : public testing::Test {
protected:
    void SetUp() override { NewGame(0); }

    void NewGame(std::uint8_t handicap) {
        layer.KR_Init();
        const PLAY_SETTING setting{MLayer::KR_COM_PLAYER, MLayer::KR_HUMAN_PLAYER, handicap, 1};
        layer.KR_SetPlayInfo(&setting, true, false);
    }
    void Play(std::string_view kifu) { layer.SetKyokumen(PackedKifu::StringToKifu(kifu)); }

    MLayer& layer = MLayer::Instance();
};

// Derives the expected position without the layer. Each move takes Te::kTextLength characters, so
// zero plies leaves an empty text and the start position.
EnginePosition After(std::string_view kifu, int plies) {
    return EnginePosition::Of(PackedKifu::Validate(kifu.substr(0, plies * Te::kTextLength)).kyokumen);
}

// The cell of a square given as file and rank.
int Cell(int square) { return square == 0 ? EngineFormat::kFromStand : square % 10 * 16 + 10 - square / 10; }

TEST_F(Mirror, FollowsARecordReadFromTextAndStepsThroughIt) {
    const std::string_view kifu = kMateGames[0].kifu;
    Play(kifu);
    EXPECT_EQ(layer.GetPosition(), After(kifu, 109));
    layer.KR_SetStatus(MLayer::KR_STU_REPLAY);
    // Jumps lead back, forward and to the very start, so a position must come out right whichever
    // way it is reached.
    for (int ply : {108, 9, 0, 10, 77}) {
        layer.KR_Replay(ply);
        EXPECT_EQ(layer.GetPosition(), After(kifu, ply)) << ply;
        EXPECT_EQ(layer.GetTurn(), ply % 2);
    }
    // A ply outside the record is clamped: -3 stops at 0 and 500 at the last of the 109 moves.
    for (const auto& [asked, reached] : {std::pair(-3, 0), std::pair(500, 109), std::pair(40, 40)}) {
        layer.KR_Replay_Direct(asked);
        EXPECT_EQ(layer.GetNumMoves(), reached) << asked;
        EXPECT_EQ(layer.GetPosition(), After(kifu, reached)) << asked;
    }
    layer.KR_Replay_Rel(MLayer::KR_REPLAY_START);
    // A move added at the start replaces all that followed, so the record ends at 1 and not at
    // 110.
    EXPECT_TRUE(layer.AddMove(Te("2726FU", 0)));
    EXPECT_EQ(layer.GetRecordEnd(), 1);
}

TEST_F(Mirror, UsesTheEnginesLayout) {
    // This has to refer to the layer's own board and not to a copy, since it is read again after
    // NewGame(11).
    const EngineBoard& board = layer.GetPosition().board;
    // Rows are 16 cells apart and file 9 is column 1, so 2 * 16 + 2 is square 82 with the upper
    // side's rook, 128 + 7. Row 0 lies outside the board and holds 255.
    EXPECT_EQ(board[2 * 16 + 2], 135);
    EXPECT_EQ(board[8 * 16 + 2], 6);
    EXPECT_EQ(board[10], 255);
    // The same row read from the other side: 7g is 3g, the stand's number and what lies beyond stay.
    for (const auto& [square, mirrored] :
         {std::pair(Cell(77), Cell(37)), std::pair(Cell(51), Cell(51)), std::pair(Cell(99), Cell(19)),
          std::pair(160, 160 + 10), std::pair(Cell(0), Cell(0)), std::pair(161, 161)})
        EXPECT_EQ(MLayer::ConvertPos(short(square)), mirrored) << square;
    NewGame(11);
    EXPECT_EQ(std::ranges::count_if(board, [](int koma) { return koma > 0 && koma < 128; }), 1);
    EXPECT_EQ(layer.GetPosition().stands[MLayer::KR_DOWN][FU], 3);
}

TEST_F(Mirror, RejectsWhatItCannotHoldAndStaysAsItWas) {
    const LogRecorder log;
    // A gold dropped with none in hand, the zero move, and a source off the board.
    for (const Te& te : {Te("0055KI", 0), Te(), Te({-20, 3}, {4, 3}, FU, false)})
        EXPECT_FALSE(layer.AddMove(te));
    EXPECT_EQ(layer.GetPosition(), After("", 0));
    EXPECT_TRUE(log.Holds("error on AddMove !"));

    const std::vector<Te> shuffle = PackedKifu::StringToKifu("5958OU5152OU5859OU5251OU");
    // Both kings are back after every four moves, so the shuffle can go on. Plies 0 to 998 are
    // accepted and the thousandth move is refused.
    for (int ply = 0; ply < 1000; ++ply) ASSERT_EQ(layer.AddMove(shuffle[ply % 4]), ply < 999);
    EXPECT_EQ(layer.GetNumMoves(), 999);
}

TEST_F(Mirror, TakesBackOnlyUntilTheGameHasEnded) {
    Play("7776FU3334FU2726FU8384FU2625FU");
    layer.KR_Mata();
    EXPECT_EQ(layer.GetRecordEnd(), 4);
    layer.KR_Mata();
    EXPECT_EQ(layer.GetRecordEnd(), 2);
    MOVE resignation{.nSrcPos = MLayer::KR_TORYO};
    EXPECT_EQ(layer.KR_PlayMove(resignation), MLayer::KR_OK);
    layer.KR_Mata(1, false);
    EXPECT_EQ(layer.GetNumMoves(), 2);
}

TEST_F(Mirror, TellsWhoChecksWithoutEnd) {
    const std::string kifu = "7776FU5354FU8833UM5152OU3334UM";
    // The fifth move is no check, as the pawn on 43 still stands between 34 and 52. The seventh
    // captures it, and from there on each move of the first side checks: 7, 9, 11, 13 and 15.
    const std::string checks = kifu + "9394FU3443UM5251OU4333UM5152OU3334UM5251OU3433UM5152OU3334UM";
    Play(checks.substr(0, 13 * Te::kTextLength));
    EXPECT_FALSE(layer.CheckContinueOute(14));
    Play(checks.substr(0, 9 * Te::kTextLength));
    EXPECT_FALSE(layer.CheckContinueOute(1));
    for (const std::string& game : {checks, checks + "5251OU"}) {
        ASSERT_TRUE(PackedKifu::Validate(game));
        Play(game);
        EXPECT_TRUE(layer.CheckContinueOute(1));
        EXPECT_EQ(layer.KR_GetContinueOutePlayer(), MLayer::KR_HUMAN_PLAYER);
    }
}

TEST(MoveValidator, JudgesMovesAndDrops) {
    using V = MoveValidator;
    const EnginePosition position =
        EnginePosition::Of(Position("4k4/+P8/6S2/1N2p4/2+R4N1/3R5/1P6p/9/4L3K b NPp"));
    // A pawn dropped on 81 breaks two rules, and the second pawn on the file is reported before
    // the last rank. The tokin on 92 does not count as a pawn, so 95 is free for one. Code 129 is
    // the other side's pawn, for which rank 9 is the last and 18 lies in the promotion zone.
    const struct {
        int from, to, koma, code;
    } cases[] = {
        {0, 81, FU, V::KR_NIHU},      {0, 71, FU, V::KR_CANTMOVE},     {0, 95, FU, V::KR_OK},
        {0, 72, KE, V::KR_CANTMOVE},  {0, 54, KE, V::KR_UTSU_DSTKOMA}, {0, 55, KI, V::KR_NOKOMA},
        {0, 29, 129, V::KR_CANTMOVE}, {75, 64, RY, V::KR_OK},          {66, 55, HI, V::KR_POS_ERR},
        {84, 72, KE, V::KR_MUSTNARU}, {25, 13, KE, V::KR_NARUABLE},    {25, 33, KE, V::KR_POS_ERR},
        {33, 44, GI, V::KR_NARUABLE}, {33, 34, GI, V::KR_POS_ERR},     {59, 54, KY, V::KR_OK},
        {59, 53, KY, V::KR_POS_ERR},  {92, 91, TO, V::KR_OK},          {17, 18, 129, V::KR_NARUABLE},
    };
    for (const auto& [from, to, koma, code] : cases) {
        EXPECT_EQ(V::CheckMoveablePos(position, Cell(from), Cell(to), koma), code) << from << ' ' << to;
    }
}

}  // namespace
