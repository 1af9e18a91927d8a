/*
 * Compares whole positions after a handicap is set, moves are taken back, an empty move is played
 * or the sides are exchanged, and checks which parts of a position its hash key depends on.
 * Expected positions are mostly written as SFEN text, so one comparison covers both the board and
 * the hands.
 */
#include <gtest/gtest.h>

#include "rules/game_program.h"
#include "rules/zobrist_hash_key_gen.h"
#include "tests/support/mate_games.h"
#include "tests/support/positions.h"

namespace {

TEST(Kyokumen, HandicapsComeOffTheFirstPlayerInNormalGamesOnly) {
    const std::array<std::string, Kyokumen::kTeaiCount> firstPlayer{"PPPPPPPPP/1B5R1/LNSGKGSNL b -",
                                                                    "PPPPPPPPP/1B5R1/1NSGKGSNL b -",
                                                                    "PPPPPPPPP/7R1/LNSGKGSNL b -",
                                                                    "PPPPPPPPP/1B7/LNSGKGSNL b -",
                                                                    "PPPPPPPPP/1B7/1NSGKGSNL b -",
                                                                    "PPPPPPPPP/9/LNSGKGSNL b -",
                                                                    "PPPPPPPPP/9/1NSGKGSN1 b -",
                                                                    "PPPPPPPPP/9/2SGKGS2 b -",
                                                                    "PPPPPPPPP/9/3GKG3 b -",
                                                                    "PPPPPPPPP/9/4K4 b -",
                                                                    "9/9/4K4 b -",
                                                                    "9/9/4K4 b 3P"};
    for (int teai = 0; teai < Kyokumen::kTeaiCount; ++teai) {
        // GameProgram takes up the static handicap setting when it is built, so the setting has to
        // come first. When the game is not a normal one, the expected board falls back to entry 0,
        // the full set, whichever handicap was named.
        for (bool isNormal : {true, false}) {
            Kyokumen::SetTeaiStatus(isNormal, Kyokumen::TeaiName(teai));
            EXPECT_EQ(SfenUtil::Kyokumen2Sfen(GameProgram().kyokumen, 0),
                      "lnsgkgsnl/1r5b1/ppppppppp/9/9/9/" + firstPlayer[isNormal ? teai : 0]);
        }
    }
}

TEST(Kyokumen, TakingBackAWholeGameRestoresTheStart) {
    PackedKifu::Replay game = PackedKifu::Validate(kMateGames[0].kifu);
    // Moves come off last first, since each can be undone only on the position it led to. Even
    // plies belong to side 0: ply 4 is undone for side 0, ply 3 for side 1.
    for (int ply = game.moves.size() - 1; ply >= 0; --ply) game.kyokumen.Back(ply % 2, game.moves[ply]);
    EXPECT_EQ(game.kyokumen, Kyokumen::Start());
}

TEST(Kyokumen, TheZeroMoveChangesNothing) {
    Kyokumen kyokumen = Kyokumen::Start();
    for (const Te& zero : {Te(), Te("77", 0)}) {
        EXPECT_EQ(kyokumen.Move(0, zero), EMPTY);
        EXPECT_EQ(kyokumen, Kyokumen::Start());
        kyokumen.Back(0, zero);
        EXPECT_EQ(kyokumen, Kyokumen::Start());
    }
}

TEST(Kyokumen, ReverseExchangesTheSides) {
    Kyokumen kyokumen = Position("k8/9/9/9/4+R4/9/9/1p7/7K1 b 2Pb");
    // Each piece turns by half a board and changes owner: the pawn p on 88 becomes P on 22, while
    // the rook on 55 keeps its square. The hands swap too, 2Pb to B2p.
    kyokumen.Reverse();
    EXPECT_EQ(kyokumen, Position("1k7/7P1/9/9/4+r4/9/9/9/8K b B2p"));
}

TEST(Zobrist, KeysAreTheSameInEveryRun) {
    EXPECT_EQ(ZobristHashKeyGen::Instance().generateByFullState(Kyokumen::Start(), 0), 0xb1d9d05481a343d8u);
}

TEST(Zobrist, KeysCoverWhatTheyShould) {
    const ZobristHashKeyGen& keys = ZobristHashKeyGen::Instance();
    const Kyokumen kyokumen = kMateGames[0].Problem();
    EXPECT_NE(keys.generateByFullState(kyokumen, 0), keys.generateByFullState(kyokumen, 1));

    Kyokumen changed = kyokumen;
    changed.Reverse();
    for (int width : {3, 9}) EXPECT_EQ(keys.generate(kyokumen, 0, width), keys.generate(changed, 1, width));

    changed = kyokumen;
    changed.Board[4][1] = ERY;
    EXPECT_EQ(keys.generate(kyokumen, 0, 3), keys.generate(changed, 0, 3));
    EXPECT_NE(keys.generate(kyokumen, 0, 4), keys.generate(changed, 0, 4));
    // Width 3 does not reach Board[4][1], so the two boards still count as equal there and the
    // extra pawn in hand alone has to change the key.
    ++changed.Hand[1][FU];
    EXPECT_NE(keys.generate(kyokumen, 0, 3), keys.generate(changed, 0, 3));
}

}  // namespace
