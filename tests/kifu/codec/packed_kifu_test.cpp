/*
 * Tests the readers of move text, from the plain one that accepts what is written to those that
 * judge it. StringToKifu splits text into moves without a board, Validate replays them under the
 * rules and stops at the first fault, and KifuCheck reports a narrower set of faults by code. The
 * CSA1 parser and the mate chances of KifuData are covered as well.
 */
#include <gmock/gmock.h>

#include "kifu/codec/csa1_parser.h"
#include "kifu/codec/kifu_check.h"
#include "kifu/codec/kifu_data.h"
#include "tests/support/mate_games.h"
#include "tests/support/positions.h"

namespace {

using namespace PackedKifu;
using testing::ElementsAre;

TEST(PackedKifu, RealGamesAreLegalAndWriteBackUnchanged) {
    for (const MateGame& game : kMateGames) {
        EXPECT_EQ(KifuToString(StringToKifu(game.kifu)), game.kifu);
        const Replay replay = Validate(game.kifu);
        EXPECT_EQ(replay.error, "");
        EXPECT_EQ(KifuToString(replay.moves), game.kifu);
    }
}

TEST(PackedKifu, ThePlainReaderTakesTextAsItStands) {
    // Squares are given as {10 - dan, 10 - suji}, so 46 is {4, 6}, and 00 stands for a drop. Sides
    // alternate from Black, which makes the second rook White's.
    EXPECT_THAT(StringToKifu("0046KA4541RY"),
                ElementsAre(Te({}, {4, 6}, KA, false), Te({5, 6}, {9, 6}, ERY, true)));
    EXPECT_THAT(StringToKifu("7776XX3334XX"),
                ElementsAre(Te({3, 3}, {4, 3}, EMPTY, false), Te({7, 7}, {6, 7}, ENEMY, false)));
    EXPECT_EQ(MovesText(StringToKifu("5958PROMOTED5152PROMOTED")), "5958OU 5152OU");
    // This reader cuts every six characters, so the twelve here count as two moves where
    // PackedKifu sees one.
    EXPECT_EQ(KifuUtility::StringToKifu("5958PROMOTED").size(), 2u);
    EXPECT_THROW(StringToKifu("7776FU3"), std::out_of_range);
}

TEST(PackedKifu, ValidateNamesTheFirstFault) {
    const struct {
        const char* text;
        int teai;
        const char* error;
    } cases[] = {
        {"", 0, ""},
        {"5958PROMOTED", 0, ""},
        {"0055FU", 11, ""},
        {"0055FU", 0, "Move 1 is illegal: 0055FU"},
        {"2838HI", 3, "Move 1 is illegal: 2838HI"},
        {"7776TO", 0, "Move 1 is illegal: 7776TO"},
        {"7776FU3335FU", 0, "Move 2 is illegal: 3335FU"},
        {"7776FU3334XX", 0, "Move 2 is unreadable"},
        {"7776FUzz34FU", 0, "Move 2 is unreadable"},
        {"7776FU33", 0, "The move list ends in an incomplete move"},
        {"7776FU", 12, "Unknown handicap 12"},
    };
    for (const auto& [text, teai, error] : cases) EXPECT_EQ(Validate(text, teai).error, error) << text;
}

TEST(PackedKifu, ValidateGoesOnFromAPosition) {
    const Replay opening = Validate("7776FU");
    // White is to move after the opening. Without passing sengo on, 3334FU would be taken as
    // Black's move.
    const Replay rest = Validate("3334FU8822UM", opening.kyokumen, opening.sengo);
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest.moves.back(), Te({2, 2}, {8, 8}, KA, true));
    // The expected move above names no captured piece, so the capture is checked by itself.
    EXPECT_EQ(rest.moves.back().capure, EKA);
    EXPECT_EQ(rest.sengo, 1);
}

TEST(CSA1Parser, GivesOneGameALine) {
    CSA1Parser parser("7776FU3334FU\r\n\n2726FU");
    // A blank line and the end of the text both give an empty game, so a caller cannot tell them
    // apart by the result.
    for (const char* game : {"7776FU 3334FU", "", "2726FU", "", ""})
        EXPECT_EQ(MovesText(parser.ParseNextGame()), game);
    parser.ReloadFile();
    EXPECT_EQ(parser.ParseNextGame().size(), 2u);
}

TEST(KifuData, ReadsMateChances) {
    const auto record = [](const char* chances) {
        return KifuData(0, {}, 0, 0, 0, 0, 0, 0, 0, 0, "", "", chances, 0);
    };
    EXPECT_THAT(record("1_126_3,2_130_3,3_132_1").checkmateStartIntList, ElementsAre(126, 130, 132));
    EXPECT_THAT(record("1_126_3,2_130_3,3_132_1").checkmateDepthIntList, ElementsAre(3, 3, 1));
    EXPECT_THAT(record("").checkmateStartIntList, ElementsAre());
    // The trailing comma leaves an empty last entry, which has no numbers to read.
    EXPECT_THROW(record("1_126_3,"), std::invalid_argument);
}

// Turns count from 0 here, while Validate counts from 1. How a piece moves is not judged, so
// 7771FU passes; 0022KA fails because a silver stands on 22, and 2827HI because of Black's own
// pawn.
TEST(KifuCheck, NamesTheFirstImpossibleMove) {
    const std::pair<const char*, const char*> cases[] = {
        {"7771FU", ""},
        {"7776XX", "error1/turn0"},
        {"7776FU3334FU0055KA", "error2/turn2"},
        {"7776FU3334FU8822UM3122GI0022KA", "error3/turn4"},
        {"7776FU3334KY", "error4/turn1"},
        {"2827HI", "error5/turn0"},
    };
    for (const auto& [text, verdict] : cases)
        EXPECT_EQ(KifuCheck::AllPossibleCheck(StringToKifu(text)), verdict);
}

}  // namespace
