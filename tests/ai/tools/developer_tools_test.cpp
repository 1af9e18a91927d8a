/*
 * Checks the mate search, the stock of model games and the learning of evaluation tables, first by
 * direct calls and then through the tool screens. Games reach the tools as lines of text in a
 * NeighborHolder: some tests hand one of their own to a ParameterTuner, while the screen tests
 * replace bookFile in the shared instance before they start a Player and open a tool. Results come
 * back through output files, texts on the screen and the log. The full-disk tests take the room
 * away inside a block and give it back at its end, so that the next run or save has to recover.
 */
#include "screens/developer/developer_tools.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>

#include "ai/evaluation.h"
#include "ai/tools/checkmate_analyze_tester.h"
#include "ai/tools/checkmate_analyzer.h"
#include "ai/tools/learning_manager.h"
#include "ai/tools/parameter_tuner.h"
#include "app/l10n/localization.h"
#include "platform/random.h"
#include "rules/plain_text.h"
#include "tests/support/mate_games.h"
#include "tests/support/player.h"
#include "tsume/catalogue/stage_data.h"

namespace {

constexpr float kAlpha = 0.7f, kLambda = 0.000625f;

// A file that cannot be opened reads as empty, so a missing file and an empty one look the same to
// the caller.
QByteArray ContentOf(const QString& path) {
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : "";
}

// The tools run without the rest of the game; each test then opens its own.
Player::Options Bare(const char* locale) {
    return {.locale = locale, .scene = "MateExtraction", .bare = true};
}

TEST(CheckmateAnalyzer, ListsTheLongestMatesTheLaterFirst) {
    using CheckmateAnalyzer::AnalyzeKifuData;
    EXPECT_EQ(AnalyzeKifuData("7776FU3334FU"), "");
    const std::vector<KifuData> samples = StageData::KifuStageData();
    // Two mates of equal length 3 are listed here, and the one at 130 comes before the one at 126.
    EXPECT_EQ(AnalyzeKifuData(samples[0].kifu), "1_130_3_2_126_3");

    // The position after the last move is not examined, but a mate may reach past it.
    const MateGame& game = kMateGames[5];
    // Moves have a fixed text length, so a cut at a multiple of it falls between two moves. With
    // startTurn moves the mate's position is the last one and goes unexamined; one move more
    // brings it in.
    const auto upTo = [&](int plies) {
        return AnalyzeKifuData(game.kifu.substr(0, plies * Te::kTextLength));
    };
    EXPECT_THAT(upTo(game.startTurn), testing::Not(testing::HasSubstr("_98_")));
    EXPECT_THAT(upTo(game.startTurn + 1), testing::StartsWith("1_98_5"));
}

TEST(ModelGames, AreAThousandLegalGames) {
    // The views point into the shared bookFile, which must stay unchanged while the loop runs. The
    // screen tests below assign that same field, whereas this one needs the thousand games in it.
    const std::vector<std::string_view> games = SplitLines(NeighborHolder::Instance().bookFile);
    ASSERT_EQ(games.size(), 1000);
    for (std::string_view game : games) {
        const PackedKifu::Replay replay = PackedKifu::Validate(game);
        // The replay is tested first, so the moves of a game that failed to parse are not read.
        // The printed game is the line at fault.
        ASSERT_TRUE(replay && replay.moves.size() >= 71 && replay.moves.size() <= 149) << game;
    }
}

TEST(Learning, StartsFromTheBuiltInValuesAndFavoursNeitherSide) {
    AIforLearning ai;
    ai.Init(0, 0);
    const Kyokumen position = kMateGames[0].Problem();
    // For side 1 the score has the opposite sign, hence the minus. This check must come before the
    // fill below, which overwrites the starting values.
    EXPECT_EQ(ai.Evaluate(1, position), -Evaluation::Evaluate(KP::kp(), position));
    // With the same 1 in every KKP entry, the start position must still sum to 0; a side counted
    // once more than the other would leave a remainder.
    std::ranges::fill(ai.tables.KKP, 1);
    EXPECT_EQ(ai.tables.Value(Kyokumen::Start()), 0);
    const Kyokumen bishopsFacing = PackedKifu::Validate("7776FU3334FU").kyokumen;
    EXPECT_EQ(ai.CalculateOrderedNeighbors(0, bishopsFacing)[0].PrintData(), "8822UM");
}

TEST(Learning, ComesToPreferTheModelMove) {
    NeighborHolder games;
    games.bookFile = "1918KY3334FU";
    AIforLearning ai;
    ParameterTuner tuner(ai, games);
    // Shows that the untrained tables choose another move; otherwise the last check would pass
    // without any learning.
    EXPECT_NE(ai.ThinkToEnd(Kyokumen::Start()).PrintData(), "1918KY");
    for (int pass = 0; pass < 8; ++pass) tuner.StartTuning(kAlpha, kLambda);
    EXPECT_EQ(ai.ThinkToEnd(Kyokumen::Start()).PrintData(), "1918KY");
}

TEST(Learning, LeavesARepetitionAndLetsUntouchedValuesDecay) {
    NeighborHolder games;
    // The kings step out and back, so the fourth move restores the starting placement and the
    // fifth repeats the first.
    games.bookFile = "5958OU5152OU5859OU5251OU5958OU";
    AIforLearning ai;
    ParameterTuner tuner(ai, games);
    ai.tables.KKP[0] = 1000;
    tuner.StartTuning(kAlpha, kLambda);
    // One pass takes kAlpha * kLambda of the value away: 0.7 * 0.000625 * 1000 = 0.4375, which
    // leaves 999.5625.
    EXPECT_FLOAT_EQ(ai.tables.KKP[0], 999.5625f);
}

using MateExtractionScreen = LanguageTest;
TEST_P(MateExtractionScreen, WritesALineForEachGameAndAppendsASecondRun) {
    NeighborHolder::Instance().bookFile = "7776FU3334FU\n" + std::string(kMateGames[5].kifu);
    Player player(Bare(GetParam()));
    EXPECT_THROW(DeveloperTools::Open("unknown"), std::runtime_error);
    DeveloperTools::Open("mates");
    player.Wait(1);
    // The analyzer returns an empty string for a game without a mate, and the tool writes None in
    // its place, so the file keeps one line per game.
    const QByteArray run =
        "None\n" + QByteArray::fromStdString(CheckmateAnalyzer::AnalyzeKifuData(kMateGames[5].kifu)) + '\n';
    // The file must hold one block after the first tap and two after the second.
    for (int runs : {1, 2}) {
        player.Tap("start");
        player.Wait(1);
        EXPECT_EQ(ContentOf(CheckmateAnalyzeTester::OutputPath()), run.repeated(runs));
    }
    player.Screenshot();
    // Opening the tool again discards the output, so runs add up only within one opening.
    DeveloperTools::Open("mates");
    player.Wait(1);
    EXPECT_FALSE(QFile::exists(CheckmateAnalyzeTester::OutputPath()));
}
IN_EVERY_LANGUAGE(MateExtractionScreen);

// A run that finds no room stops, takes its lines back and says why; the next run with room adds one whole
// block after the last whole one.
using MateExtractionOnAFullDisk = LanguageTest;
TEST_P(MateExtractionOnAFullDisk, LeavesNoCutBlockAndSaysWhy) {
    std::string games;
    for (int game = 0; game < 40; ++game) games += "7776FU3334FU\n";
    NeighborHolder::Instance().bookFile = games;
    Player player(Bare(GetParam()));
    DeveloperTools::Open("mates");
    player.Wait(1);
    const QByteArray run = QByteArray("None\n").repeated(40);
    player.Tap("start");
    player.Wait(1.5);
    ASSERT_EQ(ContentOf(CheckmateAnalyzeTester::OutputPath()), run);
    {
        // Room for a few lines more.
        const FullDisk full(run.size() + 12);
        // The first run left 40 lines of 5 bytes, 200 in all. The 12 bytes beyond them take two
        // more lines and cut the third, so the stopped run must remove lines that it had already
        // written.
        player.Tap("start");
        player.Wait(1.5);
        EXPECT_EQ(ContentOf(CheckmateAnalyzeTester::OutputPath()), run);
        ASSERT_TRUE(player.Sees("fault"));
        EXPECT_TRUE(player.TextOf("fault").contains(Localization::GetText("storage.full")))
            << player.TextOf("fault").toStdString();
        EXPECT_EQ(player.TextOf("status"), Localization::GetText("tools.mates.status").arg(40));
    }
    player.Screenshot("stopped");
    // The room is back since the block closed. Exactly two blocks afterwards show that nothing of
    // the stopped run stayed between them.
    player.Tap("start");
    player.Wait(1.5);
    EXPECT_EQ(ContentOf(CheckmateAnalyzeTester::OutputPath()), run.repeated(2));
    EXPECT_FALSE(player.Sees("fault"));
}
IN_EVERY_LANGUAGE(MateExtractionOnAFullDisk);

using LearningScreen = LanguageTest;
TEST_P(LearningScreen, ShowsItsPasses) {
    NeighborHolder::Instance().bookFile = "7776FU3334FU";
    Player player(Bare(GetParam()));
    DeveloperTools::Open("learning");
    player.Wait(2.5);
    // Looks for the digit alone, since the words around it differ by language.
    EXPECT_TRUE(player.TextOf("status").contains('2'));
    player.Screenshot();
}
IN_EVERY_LANGUAGE(LearningScreen);

TEST(Learning, SavesBothTablesAfterTwentyPasses) {
    NeighborHolder::Instance().bookFile = "7776FU3334FU";
    Player player(Bare("en_US"));
    DeveloperTools::Open("learning");
    // The files are read as soon as this line is logged, so both tables must be complete by then.
    player.WaitUntil([&] { return player.log.Holds("loopCnt: 20"); }, 60);
    EXPECT_EQ(ContentOf(LearningManager::OutputFolder() + "/output_kp.txt").count('\n'), 137781);
    EXPECT_EQ(ContentOf(LearningManager::OutputFolder() + "/output_kkp.txt").count('\n'), 5845851);
}

// Writes a file in `folder` until its disk has no byte left, then gives back `room` bytes of it, and removes
// it when it goes.
class Filler {
public:
    explicit Filler(const QString& folder, off_t room = 0) : path((folder + "/filler").toLocal8Bit()) {
        const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_GE(file, 0);
        const std::string block(1 << 20, 'x');
        // A write that fails or comes up short halves the size, from 1 MiB down to a single byte,
        // so the last gaps are filled too. Bytes of a short write stay in the file.
        for (std::size_t size = block.size(); size > 0; size /= 2) {
            while (::write(file, block.data(), size) == static_cast<ssize_t>(size)) {
            }
        }
        EXPECT_EQ(::write(file, "x", 1), -1);
        // Tells a full disk from other reasons for a failed write; errno has to be read before
        // another system call can change it.
        EXPECT_EQ(errno, ENOSPC);
        const off_t size = ::lseek(file, 0, SEEK_END);
        // Shortening the file gives the room back; the bound at 0 covers a room larger than the
        // whole file.
        EXPECT_EQ(::ftruncate(file, std::max<off_t>(size - room, 0)), 0);
        ::close(file);
    }
    // The descriptor is already closed, so removing the name frees the space at the end of the
    // enclosing block.
    ~Filler() { ::unlink(path.constData()); }
    Filler(const Filler&) = delete;
    Filler& operator=(const Filler&) = delete;

private:
    const QByteArray path;
};

// Names the environment variable that carries the small disk's path to the inner run; while it is
// empty, the test knows that it is the outer one.
constexpr char kSmallDisk[] = "SHOGI_SMALL_DISK";

// A save on a disk that has filled writes nothing, and one after a save leaves the tables of that save whole,
// also where there is room for the first table alone; the screen says why and whether tables were saved
// before, learning goes on, and the next save once there is room writes both tables whole.
using LearningOnAFullDisk = LanguageTest;
TEST_P(LearningOnAFullDisk, WritesItsTablesWholeOrNotAtAllAndSaysWhy) {
    // The test runs again in namespaces of its own, where a small disk in memory holds the profile.
    const QString disk = qEnvironmentVariable(kSmallDisk);
    if (disk.isEmpty()) {
        // The full name includes the parameter, so the inner run repeats this test for the same
        // language alone.
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        const QTemporaryDir folder;
        EXPECT_TRUE(PassesInsideNamespaces(QString("%1.%2").arg(test.test_suite_name(), test.name()), "-rm",
                                           "mount -t tmpfs -o size=48m tmpfs \"$2\"", kSmallDisk,
                                           folder.path(), {folder.path()}));
        // The outer run ends here, before a Filler could fill the disk of the machine itself.
        return;
    }
    NeighborHolder::Instance().bookFile = "7776FU3334FU";
    Player player(
        {.locale = GetParam(), .scene = "MateExtraction", .profileFolder = disk + "/profile", .bare = true});
    DeveloperTools::Open("learning");
    const QDir output(LearningManager::OutputFolder());
    const QString kp = output.filePath("output_kp.txt"), kkp = output.filePath("output_kkp.txt");
    // Hidden files are listed as well, so that a leftover partial file would show up.
    const auto files = [&] { return output.entryList(QDir::Hidden | QDir::Files); };
    const auto notSavedAt = [&](int pass, const char* kept) {
        player.WaitUntil([&] { return player.Sees("fault"); }, 60);
        const QString fault = player.TextOf("fault");
        // The two searches are not covered by the comparison after them: if a translation lacked a
        // placeholder, arg would leave both sides equally incomplete and they would still match.
        EXPECT_TRUE(fault.contains(Localization::GetText("storage.full"))) << fault.toStdString();
        EXPECT_TRUE(fault.contains(QString::number(pass)));
        EXPECT_EQ(fault, Localization::GetText(kept).arg(pass).arg(Localization::GetText("storage.full")));
    };
    {
        const Filler full(disk);
        notSavedAt(20, "tools.learning.notSavedNone");
        EXPECT_EQ(files(), QStringList());
        EXPECT_EQ(player.TextOf("status"), Localization::GetText("tools.learning.status").arg(20).arg(0));
    }
    // Saves fall on every twentieth pass here: 20 and 60 meet a full disk, 40 and 80 find room.
    player.WaitUntil([&] { return player.log.Holds("loopCnt: 40"); }, 60);
    EXPECT_FALSE(player.Sees("fault"));
    const QByteArray savedKp = ContentOf(kp), savedKkp = ContentOf(kkp);
    EXPECT_EQ(savedKp.count('\n'), 137781);
    EXPECT_EQ(savedKkp.count('\n'), 5845851);
    {
        // Room for the first table, and not for the second.
        const Filler full(disk, savedKp.size() + (256 << 10));
        // Once the first table is written, about 262144 bytes remain, while the second has 5845851
        // lines and so needs at least that many bytes.
        notSavedAt(60, "tools.learning.notSaved");
        // Compares the bytes and not the line count, because a new first table beside the old
        // second one would have the right number of lines.
        EXPECT_EQ(ContentOf(kp), savedKp);
        EXPECT_EQ(ContentOf(kkp), savedKkp);
        EXPECT_EQ(files(), QStringList({"output_kkp.txt", "output_kp.txt"}));
        player.Screenshot("notSaved");
    }
    player.WaitUntil([&] { return player.log.Holds("loopCnt: 80"); }, 60);
    EXPECT_FALSE(player.Sees("fault"));
    EXPECT_EQ(ContentOf(kkp).count('\n'), 5845851);
}
IN_EVERY_LANGUAGE(LearningOnAFullDisk);

}  // namespace
