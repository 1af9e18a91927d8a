/*
 * Checks the text forms of moves and positions: the six-character move text, the Japanese notation
 * for the screen and for KIF, SFEN positions, USI moves and the engine's piece codes. Most tests
 * are tables of input and expected result, many of them read in both directions. The readers
 * differ in how they fail: move text gives a special failure move, SFEN positions and lines throw
 * SfenError, and a single USI move gives the zero move. The last test feeds them damaged text.
 */
#include <gtest/gtest.h>

#include "kifu/codec/kifu_check.h"
#include "kifu/codec/packed_kifu.h"
#include "platform/random.h"
#include "rules/kyokumen_util.h"
#include "rules/rules_log.h"
#include "tests/support/positions.h"

namespace {

TEST(MoveText, ReadsThePieceAfterTheMove) {
    // A Pos holds rank before file, both counted from the far corner: 76 is file 7, rank 6 and
    // becomes {10 - 6, 10 - 7} = {4, 3}. The side changes the piece, FU or EFU, but not the
    // squares.
    EXPECT_EQ(Te("7776FU", 0), Te({3, 3}, {4, 3}, FU, false));
    EXPECT_EQ(Te("0055KAxyz", 0), Te({}, {5, 5}, KA, false));
    EXPECT_EQ(Te("2228UM", 1), Te({8, 8}, {2, 8}, EUM, true));
}

TEST(MoveText, UnreadableTextGivesTheFailureMove) {
    for (const char* text : {"", "77", "7776XX", "7076FU", "7700FU", "77:6FU", "7776fu"}) {
        const Te te(text, 0);
        // The failure move has no squares and holds EFU whichever side was asked for. Both
        // printers turn it into the message that there is no legal move.
        EXPECT_EQ(te, Te({}, {}, EFU, false)) << text;
        EXPECT_EQ(te.capure, EFU);
        EXPECT_EQ(te.Print(0, {}, {}), "合法な指し手がありません");
        EXPECT_EQ(te.PrintOnly({}, false), "合法な指し手がありません");
    }
}

TEST(MoveText, PrintTellsLikePiecesApartFromTheirOwnersSide) {
    const struct {
        const char *sfen, *move, *text;
    } cases[] = {
        {"9/9/9/9/9/9/9/9/3G1G3 b -", "6958KI", "▲58金左"},
        {"9/9/9/9/9/9/9/9/3G1G3 b -", "4958KI", "▲58金右"},
        {"9/9/9/9/9/9/9/9/3GG4 b -", "5958KI", "▲58金直"},
        {"9/9/9/9/9/9/9/9/3GGG3 b -", "6958KI", "▲58金左"},
        {"9/9/9/9/9/9/9/3G5/3GG4 b -", "6858KI", "▲58金寄"},
        {"9/9/9/9/9/9/9/3G5/3GG4 b -", "5958KI", "▲58金直"},
        {"9/9/9/9/9/9/9/5G3/3G1G3 b -", "4958KI", "▲58金右上"},
        {"9/9/9/9/9/9/9/5G3/3G1G3 b -", "4858KI", "▲58金寄"},
        {"9/9/9/9/9/9/9/5G3/3G1G3 b -", "6958KI", "▲58金左"},
        {"9/9/9/9/9/9/9/9/3+B+B4 b -", "5958UM", "▲58馬右"},
        {"9/9/9/9/9/9/9/9/3+B+B4 b -", "6958UM", "▲58馬左"},
        {"9/9/9/9/R7R/9/9/9/9 b -", "1555HI", "▲55飛右"},
        {"9/9/9/9/R8/9/9/9/4R4 b -", "5955HI", "▲55飛上"},
        {"9/9/9/9/R8/9/9/9/4R4 b -", "9555HI", "▲55飛寄"},
        {"9/3R5/9/2R6/9/9/9/9/9 b -", "6272RY", "▲72飛寄成"},
        {"9/3R5/9/2R6/9/9/9/9/9 b -", "7472RY", "▲72飛上成"},
        {"9/9/9/9/9/4S4/9/9/9 b S", "0055GI", "▲55銀打"},
        {"9/9/9/9/9/9/9/1B7/9 b -", "8822UM", "▲同角成"},
        {"9/+P8/9/9/9/9/9/9/9 b -", "9291TO", "▲91と"},
        {"9/+N8/9/9/9/9/9/9/9 b -", "9291NK", "▲91成桂"},
    };
    for (const auto& [sfen, move, text] : cases) {
        Kyokumen kyokumen = Position(sfen);
        Te te = kyokumen.FindLegalMove(0, Te(move, 0)).value();
        // The legal moves tell Print which rivals reach the same square, and from them it picks
        // left, right, straight, up or sideways. The last argument is the square of the previous
        // move: the one row that goes to 22 is written with 同 instead of its square.
        EXPECT_EQ(te.Print(0, kyokumen.MakeMoves(0), KyokumenUtil::ConvertPos("22")), text);

        // The second player's mirror image reads alike, whichever side mark is asked for.
        const std::string afterSquare = te.Print(0, kyokumen.MakeMoves(0), te._to);
        kyokumen.Reverse();
        te.Reverse();
        // Passing the move's own target gives the 同 form, which names no square. The two texts can
        // be equal only because of that, since 58 turns into 52 in the mirror.
        EXPECT_EQ(te.Print(0, kyokumen.MakeMoves(1), te._to), afterSquare);
    }
    EXPECT_EQ(Te("3334FU", 1).Print(1, {}, {}), "<color=#000000ff>▲</color>34歩");
}

TEST(MoveText, PrintOnlyWritesKif) {
    EXPECT_EQ(Te("7776FU", 0).PrintOnly({}, false), "７六歩");
    EXPECT_EQ(Te("7776FU", 0).PrintOnly({4, 3}, false), "同　歩");
    // The flag decides how a promoting move is named: as the old piece with 成, or as the promoted
    // piece. For a king it makes no difference.
    EXPECT_EQ(Te("8822UM", 0).PrintOnly({}, true), "２二角成");
    EXPECT_EQ(Te("8822UM", 0).PrintOnly({}, false), "２二馬");
    // PrintOnly gets no list of legal moves, so it cannot know whether another silver reaches 55
    // and marks the drop in any case.
    EXPECT_EQ(Te("0055GI", 1).PrintOnly({}, false), "５五銀打");
    EXPECT_EQ(Te("5758NG", 1).PrintOnly({}, false), "５八成銀");
    EXPECT_EQ(Te("5152OU", 1).PrintOnly({}, true), "５二玉");
    EXPECT_EQ(Te("5958OU", 0).PrintOnly({}, false), "５八玉");
    EXPECT_EQ(Te("2321RY", 0).PrintOnly({}, false), "２一龍");
    EXPECT_EQ(Te("2423RY", 0).PrintOnly({}, true), "２三飛成");
    EXPECT_EQ(Te("8382NK", 0).PrintOnly({}, false), "８二成桂");
    EXPECT_EQ(Te("9392NY", 0).PrintOnly({}, false), "９二成香");
}

TEST(Conversions, EngineCodesRoundTripAndRejectWhatIsNoPiece) {
    using KyokumenUtil::ConvertKomaInf;
    // The argument's type picks the direction of ConvertKomaInf, so the nested call goes to the
    // engine's code and back again.
    for (KOMAINF koma : {FU, OU, RY, EFU, EOU, ERY}) EXPECT_EQ(ConvertKomaInf(ConvertKomaInf(koma)), koma);
    EXPECT_EQ(static_cast<int>(ConvertKomaInf(ERY)), 143);
    for (int code : {-1, 13, 16, 29, 64}) EXPECT_EQ(ConvertKomaInf(KOMAINF(code)), EngineKoma::EMPTY);
    for (int code : {-1, 13, 17, 128, 141, 145}) EXPECT_EQ(ConvertKomaInf(EngineKoma(code)), EMPTY);
}

TEST(Sfen, RoundTripsWithTwoDigitHands) {
    const std::string sfen = "l6nl/5+P1gk/2np1S3/9/3+r2S2/9/9/9/LN4bKL w 12PGB5pn";
    int sengo = 0;
    // The move number after the hands is accepted but not kept. sengo starts at 0 and has to be
    // set by the reader, or the text written back would say b instead of w.
    const Kyokumen kyokumen = SfenUtil::Sfen2Kyokumen(sfen + " 57", sengo);
    EXPECT_EQ(kyokumen.Hand[0][FU], 12);
    EXPECT_EQ(SfenUtil::Kyokumen2Sfen(kyokumen, sengo), sfen);
}

TEST(Sfen, RejectsWhatItCannotRead) {
    // Among these are a gold marked as promoted, a plus sign with no piece, ranks of ten squares
    // (9P and 55), a tenth rank, more pawns than the set of 18 and a count that no piece follows.
    for (const char* sfen : {"9/9 b", "x8 b -", "+G8 b -", "8+ b -", "9P b -", "55 b -",
                             "9/9/9/9/9/9/9/9/9/9 b -", "9 b X", "9 b 19P", "9 b P2"}) {
        EXPECT_THROW(Position(sfen), SfenError) << sfen;
    }
    for (const char* line : {"7g7f", "7g 3c3d", "7g7 3c3d", "X*5e 3c3d", "p*5e 3c3d"}) {
        EXPECT_THROW(SfenUtil::Sfen2Te(Kyokumen::Start(), line, 1), SfenError) << line;
    }
}

TEST(Sfen, ReadsAndWritesMoves) {
    const struct {
        const char *usi, *converted;
        int sengo;
        Te te;
    } cases[] = {
        {"7g7f", "7776", 0, {{3, 3}, {4, 3}, FU, false}},
        {"8h2b+", "8822+", 0, {{2, 2}, {8, 8}, KA, true}},
        {"P*5e", "EFU*55", 1, {{}, {5, 5}, EFU, false}},
    };
    // USI names a piece only in a drop, so the position supplies FU for 7g7f and KA for 8h2b+. The
    // piece stays KA with the promotion flag set, whereas move text would give UM.
    for (const auto& [usi, converted, sengo, te] : cases) {
        EXPECT_EQ(SfenUtil::SfenTe(Kyokumen::Start(), usi, sengo), te);
        EXPECT_EQ(SfenUtil::TeUsi(te), usi);
        EXPECT_EQ(SfenUtil::TeSfen(te), converted);
    }
    for (const char* usi : {"resign", "none", "7g7z"}) {
        EXPECT_TRUE(SfenUtil::SfenTe(Kyokumen::Start(), usi, 0).IsZero()) << usi;
    }
}

// Damaged forms of good text get much further into a reader than noise does.
std::string Damaged(std::string text) {
    for (int faults = Random::Range(1, 5); faults > 0; --faults) {
        const char known = text[Random::Range(0, std::ssize(text))];
        // One to four places are overwritten, half of them with a character found elsewhere in the
        // text and half with a random byte. One text in four is then also cut short, possibly to
        // nothing. The text passed in must not be empty.
        text[Random::Range(0, std::ssize(text))] = Random::Range(0, 2) ? known : Random::Range(0, 256);
    }
    return Random::Range(0, 4) ? text : text.substr(0, Random::Range(0, std::ssize(text)));
}

TEST(TextReaders, SurviveRandomBytes) {
    Random::Seed(2);
    RulesLog::SetSink([](std::string_view) {});
    for (int round = 0; round < 20000; ++round) {
        Kyokumen kyokumen = Kyokumen::Start();
        try {
            // If the reader throws, kyokumen still holds the start position, which the moves below
            // are then played on. Any exception other than SfenError fails the test.
            kyokumen = Position(Damaged("l6nl/5+P1gk/2np1S3/p1p4Pp/9/1PPb2P1P/P5GS1/R8/LN4bKL w RGgsn15p"));
            kyokumen.MakeOute(round % 2);
            for (const Te& te : SfenUtil::Sfen2Te(kyokumen, Damaged("P*5e 8f8e+"), round % 2)) {
                kyokumen.FindLegalMove(round % 2, te);
            }
        } catch (const SfenError&) {
        }
        const Te te(Damaged("0055KA"), round);
        kyokumen.Move(round % 2, te);
        te.Print(0, {}, {});

        const std::string kifu = Damaged("7776FU3334FU8822UM3122GI0045KA");
        const PackedKifu::Replay replay = PackedKifu::Validate(kifu);
        // Damage can leave the text as it was, because a copied character may equal the one it
        // replaces. So success is not ruled out; it has to coincide with the moves writing back to
        // exactly the same text.
        ASSERT_EQ(bool(replay), PackedKifu::KifuToString(replay.moves) == kifu);
        if (kifu.size() % Te::kTextLength == 0) KifuCheck::AllPossibleCheck(PackedKifu::StringToKifu(kifu));
    }
    // The sink belongs to the whole process, so the silent one must not outlast this test.
    RulesLog::SetSink(nullptr);
}

}  // namespace
