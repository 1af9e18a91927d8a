/*
 * Checks generated moves in three ways: by counting move sequences to a given depth, by comparing
 * short lists written out in full, and by playing random games in which a slow scan of the board
 * confirms the checks. Lists are compared as text, so the order of generation is tested along with
 * the moves. Separate tests cover promoted pawns and pawn drops.
 */
#include <gtest/gtest.h>

#include "platform/random.h"
#include "rules/game_program.h"
#include "rules/perft.h"
#include "tests/support/positions.h"

namespace {

TEST(MoveGeneration, CountsMatchTheKnownOnes) {
    const std::pair<const char*, std::vector<std::uint64_t>> cases[] = {
        {"lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL b -", {30, 900, 25470, 719731, 19861490}},
        {"l6nl/5+P1gk/2np1S3/p1p4Pp/3P2Sp1/1PPb2P1P/P5GS1/R8/LN4bKL w RGgsn5p", {207, 28684, 4809015}},
        {"R8/2K1S1SSk/4B4/9/9/9/9/9/1L1L1L3 b RBGSNLP3g3n17p", {593, 105677, 53393368}},
    };
    for (const auto& [sfen, counts] : cases) {
        int sengo = 0;
        Kyokumen kyokumen = SfenUtil::Sfen2Kyokumen(sfen, sengo);
        // The nth count is the number of move sequences n plies long: from the start, 30 first
        // moves with 30 answers each give 900.
        for (int depth = 1; depth <= std::ssize(counts); ++depth) {
            EXPECT_EQ(Perft(kyokumen, sengo, depth), counts[depth - 1]) << sfen;
        }
        EXPECT_EQ(kyokumen, Position(sfen));
    }
}

TEST(MoveGeneration, ListsMovesInTheFixedOrder) {
    // A move reads as from-square, to-square and the piece after the move, with 00 for a drop:
    // 9493NY is the lance on 94 promoting on 93, 0088KI a gold dropped on 88.
    const struct {
        const char *what, *sfen, *moves;
    } cases[] = {
        {"no king; promotion first, and forced on the last rank", "9/9/9/L8/9/9/9/9/9 b -",
         "9493NY 9493KY 9492NY 9492KY 9491NY"},
        {"a knight must promote on the last two ranks", "9/9/9/N8/9/9/9/9/9 b -", "9482NK"},
        {"pinned pieces keep to the line", "r8/9/9/9/4b4/9/9/SN7/K8 b -", "9989OU 9897GI"},
        {"king, then captures, then blocks from the checker's end", "9/9/9/9/9/3b4R/9/P8/KL7 b G",
         "1666HI 0077KI 8988KY 0088KI"},
        {"double check", "9/9/9/9/r8/3b4R/9/9/K8 b G", "9989OU"},
        {"the king cannot retreat along the line of the check", "9/9/9/9/r8/9/9/KP7/1P7 b -", "9887OU"},
    };
    for (const auto& [what, sfen, moves] : cases)
        EXPECT_EQ(MovesText(Position(sfen).MakeMoves(0)), moves) << what;
}

TEST(MoveGeneration, APromotedPawnKeepsTheFlagOnTheLastRank) {
    const MoveList moves = Position("9/+P8/9/9/9/9/9/9/9 b -").MakeMoves(0);
    // From 92 the pawn goes like a gold to 91, 81, 82 or 93. The first two lie on rank 1, which is
    // dan 9, and carry the flag although the piece was promoted before.
    ASSERT_EQ(moves.size(), 4);
    for (const Te& te : moves) EXPECT_EQ(te.promote, te._to.dan == 9) << te.PrintData();
}

TEST(MoveGeneration, PawnDrops) {
    const std::pair<const char*, bool> cases[] = {
        {"7nk/9/7G1/9/9/9/9/9/K8 b P", false},   // mate
        {"8k/9/7G1/9/9/9/9/9/K8 b P", true},     // check with a way out
        {"8k/9/9/9/9/9/8P/9/K8 b P", false},     // second pawn on the file
        {"8k/9/9/9/9/9/8+P/9/K8 b P", true},     // a promoted one does not count
        {"R6sk/9/7G1/9/9/9/9/9/K8 b P", false},  // the silver that could take it is pinned
    };
    for (const auto& [sfen, allowed] : cases) {
        const Kyokumen kyokumen = Position(sfen);
        // Square 12 in the text is dan 10 - 2 = 8 and suji 10 - 1 = 9, so both checks ask about
        // the same drop: once through the full move list, once directly.
        EXPECT_EQ(kyokumen.MakeMoves(0).contains(Te("0012FU", 0)), allowed) << sfen;
        EXPECT_EQ(kyokumen.InsertJauge(8, 9, FU, 0, kyokumen.KingOf(1)), allowed) << sfen;
    }
}

// The attackers of a square found the slow way: by asking every piece where it can go.
std::vector<Te> AttacksByScan(const Kyokumen& kyokumen, int teban, Pos target) {
    GameProgram game;
    // GetGoAbleDirection answers for the program's own board, so the position is put there first.
    // teban is the side under attack, and the scan asks the pieces of its enemy.
    game.kyokumen = kyokumen;
    std::vector<Te> attacks;
    for (Pos pos : kSquares) {
        if (GameProgram::IsEnemy(teban, kyokumen.At(pos)) &&
            std::ranges::count(game.GetGoAbleDirection(pos.dan, pos.suji), target)) {
            attacks.emplace_back(pos, target, kyokumen.At(pos), false);
        }
    }
    return attacks;
}

TEST(MoveGeneration, ChecksAgreeWithAPlainScanThroughRandomGames) {
    Random::Seed(1);
    for (int teai = 0; teai < Kyokumen::kTeaiCount; ++teai) {
        Kyokumen kyokumen = Kyokumen::Start(Kyokumen::TeaiName(teai));
        for (int ply = 0; ply < 150; ++ply) {
            const int sengo = ply % 2;
            MoveList moves = kyokumen.MakeMoves(sengo);
            if (moves.empty()) break;
            std::vector<Te> checks;
            for (Te& te : moves) {
                ASSERT_EQ(kyokumen.FindLegalMove(sengo, Te(te.PrintData(), sengo)), te);
                // The move is made for this pass alone: MakeOute and the random move further down
                // need the position from before it.
                const ScopedMove made(kyokumen, sengo, te);
                ASSERT_FALSE(kyokumen.InCheck(sengo));
                const Pos king = kyokumen.KingOf(1 - sengo);
                const std::vector<Te> attacks = AttacksByScan(kyokumen, 1 - sengo, king);
                ASSERT_EQ(MovesText(kyokumen.GetOute(1 - sengo, king)), MovesText(attacks));
                if (!attacks.empty()) checks.push_back(te);
            }
            ASSERT_EQ(MovesText(kyokumen.MakeOute(sengo)), MovesText(checks));
            kyokumen.Move(sengo, moves[Random::Range(0, moves.size())]);
        }
    }
}

}  // namespace
