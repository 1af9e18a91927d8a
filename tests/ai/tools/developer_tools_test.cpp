#include "screens/developer/developer_tools.h"

#include <gmock/gmock.h>

#include "ai/evaluation.h"
#include "ai/tools/checkmate_analyze_tester.h"
#include "ai/tools/checkmate_analyzer.h"
#include "ai/tools/learning_manager.h"
#include "ai/tools/parameter_tuner.h"
#include "platform/random.h"
#include "rules/plain_text.h"
#include "tests/support/mate_games.h"
#include "tests/support/player.h"
#include "tsume/catalogue/stage_data.h"

namespace {

constexpr float kAlpha = 0.7f, kLambda = 0.000625f;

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
    EXPECT_EQ(AnalyzeKifuData(samples[0].kifu), "1_130_3_2_126_3");

    // The position after the last move is not examined, but a mate may reach past it.
    const MateGame& game = kMateGames[5];
    const auto upTo = [&](int plies) {
        return AnalyzeKifuData(game.kifu.substr(0, plies * Te::kTextLength));
    };
    EXPECT_THAT(upTo(game.startTurn), testing::Not(testing::HasSubstr("_98_")));
    EXPECT_THAT(upTo(game.startTurn + 1), testing::StartsWith("1_98_5"));
}

TEST(ModelGames, AreAThousandLegalGames) {
    const std::vector<std::string_view> games = SplitLines(NeighborHolder::Instance().bookFile);
    ASSERT_EQ(games.size(), 1000);
    for (std::string_view game : games) {
        const PackedKifu::Replay replay = PackedKifu::Validate(game);
        ASSERT_TRUE(replay && replay.moves.size() >= 71 && replay.moves.size() <= 149) << game;
    }
}

TEST(Learning, StartsFromTheBuiltInValuesAndFavoursNeitherSide) {
    AIforLearning ai;
    ai.Init(0, 0);
    const Kyokumen position = kMateGames[0].Problem();
    EXPECT_EQ(ai.Evaluate(1, position), -Evaluation::Evaluate(KP::kp(), position));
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
    EXPECT_NE(ai.ThinkToEnd(Kyokumen::Start()).PrintData(), "1918KY");
    for (int pass = 0; pass < 8; ++pass) tuner.StartTuning(kAlpha, kLambda);
    EXPECT_EQ(ai.ThinkToEnd(Kyokumen::Start()).PrintData(), "1918KY");
}

TEST(Learning, LeavesARepetitionAndLetsUntouchedValuesDecay) {
    NeighborHolder games;
    games.bookFile = "5958OU5152OU5859OU5251OU5958OU";
    AIforLearning ai;
    ParameterTuner tuner(ai, games);
    ai.tables.KKP[0] = 1000;
    tuner.StartTuning(kAlpha, kLambda);
    EXPECT_FLOAT_EQ(ai.tables.KKP[0], 999.5625f);
}

using MateExtractionScreen = LanguageTest;
TEST_P(MateExtractionScreen, WritesALineForEachGameAndAppendsASecondRun) {
    NeighborHolder::Instance().bookFile = "7776FU3334FU\n" + std::string(kMateGames[5].kifu);
    Player player(Bare(GetParam()));
    EXPECT_THROW(DeveloperTools::Open("unknown"), std::runtime_error);
    DeveloperTools::Open("mates");
    player.Wait(1);
    const QByteArray run =
        "None\n" + QByteArray::fromStdString(CheckmateAnalyzer::AnalyzeKifuData(kMateGames[5].kifu)) + '\n';
    for (int runs : {1, 2}) {
        player.Tap("start");
        player.Wait(1);
        EXPECT_EQ(ContentOf(CheckmateAnalyzeTester::OutputPath()), run.repeated(runs));
    }
    player.Screenshot();
    DeveloperTools::Open("mates");
    player.Wait(1);
    EXPECT_FALSE(QFile::exists(CheckmateAnalyzeTester::OutputPath()));
}
IN_EVERY_LANGUAGE(MateExtractionScreen);

using LearningScreen = LanguageTest;
TEST_P(LearningScreen, ShowsItsPasses) {
    NeighborHolder::Instance().bookFile = "7776FU3334FU";
    Player player(Bare(GetParam()));
    DeveloperTools::Open("learning");
    player.Wait(2.5);
    EXPECT_TRUE(player.TextOf("status").contains('2'));
    player.Screenshot();
}
IN_EVERY_LANGUAGE(LearningScreen);

TEST(Learning, SavesBothTablesAfterTwentyPasses) {
    NeighborHolder::Instance().bookFile = "7776FU3334FU";
    Player player(Bare("en_US"));
    DeveloperTools::Open("learning");
    player.WaitUntil([&] { return player.log.Holds("loopCnt: 20"); }, 60);
    EXPECT_EQ(ContentOf(LearningManager::OutputFolder() + "/output_kp.txt").count('\n'), 137781);
    EXPECT_EQ(ContentOf(LearningManager::OutputFolder() + "/output_kkp.txt").count('\n'), 5845851);
}

}  // namespace
