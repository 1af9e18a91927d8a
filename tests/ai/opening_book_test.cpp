/*
 * Tests how opening lines are read, merged, looked up and converted. A book is a list of texts in
 * which an SFEN line opens a group and the lines below it give moves for that position. Loading is
 * a Routine that runs in steps and fills the static bookDbDictionary, from which the lookups read.
 * Because every test shares that dictionary, the fixture clears it after each one.
 */
#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <fstream>
#include <set>

#include "ai/opening_book_manager.h"
#include "platform/random.h"
#include "tests/support/positions.h"

namespace {

const std::string kStart = "sfen lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL";

class OpeningBook : public testing::Test {
protected:
    void TearDown() override { OpeningBookManager::bookDbDictionary.clear(); }

    static std::string StartMoves(int sengo) {
        return MovesText(OpeningBookManager::BookMoves(Kyokumen::Start(), sengo));
    }
};

TEST_F(OpeningBook, EveryBuiltInLineIsLegalAndCanBeFollowedThroughTheBook) {
    OpeningBookManager::LoadAtOnce(JousekiData::BuiltIn().bookDB);
    const std::vector<OpeningLine> lines = OpeningLine::BuiltIn();
    EXPECT_GE(lines.size(), 30u);
    for (const auto& [name, moves] : lines) {
        Kyokumen kyokumen = Kyokumen::Start();
        int sengo = 0;
        for (const Te& te : moves) {
            ASSERT_TRUE(kyokumen.MakeMoves(sengo).contains(te)) << name;
            // Lines that share a position must not list the same move twice.
            ASSERT_EQ(std::ranges::count(OpeningBookManager::BookMoves(kyokumen, sengo), te), 1) << name;
            kyokumen.Move(sengo, te);
            sengo = 1 - sengo;
        }
    }
}

TEST_F(OpeningBook, AnIllegalLineIsNamed) {
    // Moves are counted from 1 within their own opening, so the sound line before it does not
    // shift the number.
    EXPECT_THAT([] { OpeningLine::Read("[Fine]\n7776FU\n[Broken]\n7776FU\n3335FU"); },
                testing::ThrowsMessage<std::runtime_error>("Opening \"Broken\": Move 2 is illegal: 3335FU"));
}

TEST_F(OpeningBook, MergesGroupsAndSkipsLinesThatItCannotRead) {
    // Both groups for the first side land under one position. The single move, the empty line and
    // the move from the empty square 5e add nothing, and neither does the group without lines.
    OpeningBookManager::LoadAtOnce({kStart + " b -", "7g7f 3c3d 2g2f", "5g5f", "", "5e5d 3c3d",
                                    kStart + " w -", kStart + " b -", "2g2f 8c8d"});
    EXPECT_EQ(StartMoves(0), "7776FU 2726FU");
    EXPECT_EQ(OpeningBookManager::GetOpeningBook(Kyokumen::Start(), 0).at(0)[1], Te("3334FU", 1));
    EXPECT_EQ(StartMoves(1), "");
}

TEST_F(OpeningBook, AComputerPlaysOneOfTheFirstTwoLines) {
    OpeningBookManager::LoadAtOnce({kStart + " b -", "7g7f 3c3d", "2g2f 8c8d", "5g5f 3c3d"});
    std::set<std::string> chosen;
    // The seeds are fixed, so the outcome is repeatable; together they must bring up both of the
    // first two lines and never the third.
    for (int seed = 0; seed < 40; ++seed) {
        Random::Seed(seed);
        chosen.insert(OpeningBookManager::ChooseBookMove(Kyokumen::Start(), 0).PrintData());
    }
    EXPECT_EQ(chosen, (std::set<std::string>{Te("7776FU", 0).PrintData(), Te("2726FU", 0).PrintData()}));
    EXPECT_TRUE(OpeningBookManager::ChooseBookMove(Kyokumen::Start(), 1).IsZero());
}

TEST_F(OpeningBook, LoadingPausesAfterAGroupThatEndsOnEveryHundredAndFiftiethLine) {
    std::vector<std::string> bookDB(160, "7g7f 3c3d");
    bookDB[0] = kStart + " b -";
    // The first group thus ends at index 150, where the first step pauses with only that group
    // stored.
    bookDB[151] = kStart + " w -";
    Routine load = OpeningBookManager::Load(bookDB);
    load.Step();
    EXPECT_EQ(OpeningBookManager::bookDbDictionary.size(), 1u);
    load.Step();
    EXPECT_TRUE(load.Done());
}

TEST_F(OpeningBook, DeveloperFileIsLoadedAndConverted) {
    const QTemporaryDir temporary;
    const std::filesystem::path folder = temporary.path().toStdString();
    EXPECT_THROW(OpeningBookManager::Initialize(folder).Step(), std::runtime_error);

    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // Initialize reads it.
    std::ofstream(folder / "bookDB_csvTest.csv") << kStart << " b -\r\n7g7f 3c3d\r\n"
                                                 << kStart << " w p\r\n8c8d 2g2f\r\nP*1b";
    OpeningBookManager::Initialize(folder).Step();
    EXPECT_EQ(StartMoves(0), "7776FU");

    for (Routine conversion = OpeningBookManager::InitializeTest(folder); !conversion.Done();)
        conversion.Step();
    std::ifstream saved(folder / "_DebugObject/Jouseki.txt");
    // The second side's group is written as seen by the first: the hand p becomes P, 8c8d becomes
    // 2726 and the drop on 1b becomes one on 98. The start position looks the same from both
    // sides.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}),
              kStart + " b -\r\n7g7f 3c3d\r\n" + kStart + " b P\r\n2726\r\nFU*98\r\n\n");
}

}  // namespace
