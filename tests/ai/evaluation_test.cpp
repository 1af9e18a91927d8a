/*
 * Checks the static evaluation, the king and piece table behind it, the exchange value of a
 * capture, and the handler that reads and writes the table's values. Most tests compare two ways
 * to the same number, such as a position and its reversal, or the quick value of a move and a full
 * evaluation after it. The others pin single values, so a change to the piece values or the table
 * has to be carried over here.
 */
#include "ai/evaluation.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <set>

#include "ai/ai1.h"
#include "ai/exchange.h"
#include "ai/parameter_file_handler.h"
#include "tests/support/mate_games.h"
#include "tests/support/positions.h"

namespace {

TEST(Evaluation, FavoursNeitherSide) {
    EXPECT_EQ(Evaluation::Evaluate(KP::kp(), Kyokumen::Start()), 0);
    for (const MateGame& game : kMateGames) {
        Kyokumen turned = game.Problem();
        turned.Reverse();
        EXPECT_EQ(Evaluation::Evaluate(KP::kp(), turned), -Evaluation::Evaluate(KP::kp(), game.Problem()));
    }
}

// The terms are a pawn on the board, two pawns in hand, a dragon and a gold in hand. A gold on the
// board counts 444 and one in hand 533. The second position has the real table but no kings, so
// again only material is left.
TEST(Evaluation, WithoutTableOrKingsOnlyMaterialCounts) {
    EXPECT_EQ(Evaluation::Evaluate(KP::AllZero(), Position("k8/9/9/9/4+r4/9/P8/9/8K b 2Pg")),
              87 + 208 - 945 - 533);
    EXPECT_EQ(Evaluation::Evaluate(KP::kp(), Position("9/9/9/9/4G4/9/9/9/9 b -")), 444);
}

TEST(Evaluation, TheQuickValuesOfMovesAreExact) {
    for (const MateGame& game : kMateGames) {
        for (int sengo : {0, 1}) {
            Kyokumen k = game.Problem();
            MoveList moves = k.MakeMoves(sengo);
            std::vector<int> values(moves.size());
            // All values are computed from the position before any move is made. The loop then
            // makes each move for real, and ScopedMove takes it back before the next.
            Evaluation::EvaluateMoves(KP::kp(), sengo, k, moves, values);
            for (int i = 0; i < moves.size(); ++i) {
                const ScopedMove made(k, sengo, moves[i]);
                ASSERT_EQ(values[i], Evaluation::Evaluate(KP::kp(), k)) << moves[i].PrintData();
            }
        }
    }
}

TEST(Evaluation, NoiseEndsAfterTenMoves) {
    AI1 ai;
    ai.Init(0, 0);
    const auto valuesAt = [&](int moves) {
        // The count is captured by value because the callback stays in the AI after this lambda
        // returns.
        ai.GetFullGameTurn = [moves] { return moves; };
        std::set<int> values;
        // Both ends of the range must turn up among the draws, hence their large number. The set
        // is ordered, so its first and last elements are the extremes.
        for (int i = 0; i < 10000; ++i) values.insert(ai.Evaluate(1, Kyokumen::Start()));
        return std::pair(*values.begin(), *values.rbegin());
    };
    EXPECT_EQ(valuesAt(10), std::pair(-100, 100));
    EXPECT_EQ(valuesAt(11), std::pair(0, 0));
}

TEST(KPTable, KeepsItsLayoutAndRange) {
    const KP::Table& kp = KP::kp();
    const auto [lowest, highest] = std::ranges::minmax(kp);
    EXPECT_GE(lowest, -278);
    EXPECT_LE(highest, 337);
    int kingPlaces = 0;
    for (int kind = 0; kind < KP::komaNumKP; ++kind) {
        for (int king = 0; king < KP::masuNum; ++king) {
            for (int square = 0; square < KP::masuNum; ++square) {
                const int value = kp[KP::Index(kind, king, square)];
                // The king's own kind has values only where both squares are the same, and the
                // other kinds only where they differ, since no piece shares the king's square.
                // Kind 0 is zero throughout.
                if (kind == 0 || (kind == KP::komaDictionary[OU]) != (king == square)) {
                    ASSERT_EQ(value, 0) << kind << " " << king << " " << square;
                }
                kingPlaces += kind == KP::komaDictionary[OU] && value != 0;
            }
        }
    }
    EXPECT_EQ(kingPlaces, 64);
    EXPECT_EQ(kp[KP::Index(KP::komaDictionary[OU], 0, 0)], -32);
    EXPECT_EQ(kp[KP::Index(KP::komaDictionary[KI], 4, 5)], 48);
}

TEST(KPTable, PrefersCastlesToTheStartSquares) {
    const auto layout = [](const std::string& ranks) {
        return Evaluation::EvaluateLayout(KP::kp(), Position("4k4/9/9/9/9/" + ranks + " b -"));
    };
    // The three layouts hold the same pieces, so material cannot account for the lead of more than
    // 100.
    const int uncastled = layout("9/PPPPPPPPP/9/LNSGKGSNL");
    EXPECT_GT(layout("9/PPPPPPPPP/4G1SK1/LNS2G1NL"), uncastled + 100) << "mino";
    EXPECT_GT(layout("2PP5/PPSGPPPPP/1KG6/LN4SNL"), uncastled + 100) << "yagura";
}

// The silver takes the pawn on 55, and the value is what the mover then loses on that square; the
// pawn just won is not included. A side stops when going on would cost it more: with the gold
// behind the silver, the rook stays away and the result is 0. A bishop retaking from 99 leaves its
// promotion zone, which adds 827 - 569 = 258 to the loss of 369.
TEST(Exchange, CountsWhatACaptureStandsToLose) {
    const struct {
        const char *what, *sfen;
        int value;
    } cases[] = {
        {"undefended", "9/9/9/9/4p4/4S4/9/9/9 b -", 0},
        {"defended by a pawn", "9/9/9/4p4/4p4/4S4/9/9/9 b -", -369},
        {"the pawn is taken back", "9/9/9/4p4/4p4/4SG3/9/9/9 b -", -369 + 87},
        {"retaking would cost the rook", "9/4r4/9/9/4p4/4SG3/9/9/9 b -", 0},
        {"the rook is blocked", "9/4r4/4n4/9/4p4/4S4/9/9/9 b -", 0},
        {"the bishop promotes as it retakes", "9/9/9/9/4p4/4S4/9/9/b8 b -", -369 - (827 - 569)},
    };
    for (const auto& [what, sfen, value] : cases) {
        Kyokumen k = Position(sfen);
        Te te("5655GI", 0);
        const ScopedMove made(k, 0, te);
        EXPECT_EQ(qSearch(4, k, te), value) << what;
    }
}

TEST(ParameterFileHandler, YieldsTheBuiltInValuesOnceAndOnlyWhenSwitchedOn) {
    EXPECT_FALSE(ParameterFileHandler("").ParseNextValue());
    ParameterFileHandler handler("on");
    std::vector<int> values;
    while (const std::optional<int> value = handler.ParseNextValue()) values.push_back(*value);
    ASSERT_EQ(values.size(), 137781u);
    // These are the values KPTable finds for the king and the gold, so the values arrive in the
    // order of the table's index.
    EXPECT_EQ(values[KP::Index(8, 0, 0)], -32);
    EXPECT_EQ(values[KP::Index(5, 4, 5)], 48);
}

TEST(ParameterFileHandler, ReplacesItsFileOrSaysThatItCannot) {
    const QTemporaryDir folder;
    const std::filesystem::path path = folder.filePath("kp.txt").toStdString();
    ParameterFileHandler handler("");
    for (int value : {1234, -5}) {
        handler.ConfigureForOutput(path);
        handler.OutputValue(value);
        handler.FinishOutput();
    }
    std::ifstream file(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "-5\n");
    // The path runs through kp.txt, which is a file and cannot serve as a folder.
    EXPECT_THROW(handler.ConfigureForOutput(path / "below_a_file"), std::runtime_error);
}

}  // namespace
