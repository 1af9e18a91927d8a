/*
 * Proves the stored mate problems with the solvers and pins the tables that hold them. A problem
 * is a game record plus the ply its mate starts at, so the checks replay the record up to that ply
 * and work on the position reached. The three difficulty tables are proved in shards that can run
 * side by side, and the tutorial's problem goes through the same proof. The other tests look at
 * the tables as a whole: no repeats, fixed stages, the choice of table and the refusal of damaged
 * text.
 */
#include <gtest/gtest.h>

#include <set>

#include "ai/mate/pns_solver.h"
#include "persistence/storage/save_data.h"
#include "platform/assets.h"
#include "rules/zobrist_hash_key_gen.h"
#include "tests/support/fixtures.h"
#include "tests/support/mate_games.h"
#include "tsume/catalogue/stage_manager.h"

namespace {

// Shard n proves the indexes n, n + 6, n + 12 and so on of each table, so the six shards together
// meet every index once.
constexpr int kShards = 6;
// Indexes 0, 20, 40 and so on get the full search. They are even, as is the shard step, so this
// work falls to shards 0, 2 and 4: index 20 is in shard 2, index 40 in shard 4.
constexpr int kFullSearchOneIn = 20;

// The length is exact when one solver finds a mate in te_num plies and the other finds none in
// te_num - 2. A failed assertion in here ends the work on this problem alone; the caller goes on
// with the next one.
void ExpectExactMate(const TumeshogiData& problem, bool withFullSearch) {
    SCOPED_TRACE(problem.id);
    const std::string_view kifu = problem.kifu;
    const std::size_t cut = problem.startTurn * Te::kTextLength;
    auto [moves, position, attacker, error] = PackedKifu::Validate(kifu.substr(0, cut));
    // The rest of the record is checked from the position and side to move at which the first part
    // ended. Both errors are joined, so a bad move in either part stops the proof before a solver
    // gets the position.
    ASSERT_EQ(error + PackedKifu::Validate(kifu.substr(cut), position, attacker).error, "");
    EXPECT_FALSE(position.InCheck(attacker));
    EXPECT_EQ(PNSSolver().ComputeCheckmate(attacker, position, problem.te_num), problem.te_num);
    CheckmateExplorer everyLine;
    // The side that mates also makes the last move, so lengths are odd and te_num - 2 is the next
    // shorter one. A mate in one has nothing shorter to rule out.
    if (problem.te_num > 1) {
        EXPECT_EQ(everyLine.ComputeCheckmate(attacker, position, problem.te_num - 2), 0);
    }
    if (withFullSearch) {
        EXPECT_EQ(everyLine.ComputeCheckmate(attacker, position, problem.te_num), problem.te_num);
    }
}

using CatalogueProof = testing::TestWithParam<int>;
TEST_P(CatalogueProof, EachProblemIsAMateOfExactlyItsLength) {
    const StageManager stages;
    ASSERT_TRUE(stages.IsLoaded());
    for (int difficulty : {0, 1, 2}) {
        const StageManager::Stages& table = stages.GetStageDirect(difficulty);
        for (std::size_t index = GetParam(); index < table.size(); index += kShards) {
            ExpectExactMate(table[index], index % kFullSearchOneIn == 0);
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Shard, CatalogueProof, testing::Range(0, kShards));

TEST(Catalogue, TheTutorialIsAMateInThree) {
    ExpectExactMate(StageManager::GetTutorialTumeshogiData(), true);
}

TEST(Catalogue, NoProblemRepeatsOrContinuesAnother) {
    const StageManager stages;
    // Holds the tutorial's id from the start, so that no stage can reuse it.
    std::set<int> ids{StageManager::GetTutorialTumeshogiData().id};
    std::set<std::uint64_t> keys;
    for (int difficulty : {0, 1, 2}) {
        for (const TumeshogiData& problem : stages.GetStageDirect(difficulty)) {
            ASSERT_TRUE(ids.insert(problem.id).second) << problem.id;
            ASSERT_TRUE(problem.startTurn >= 18 && problem.startTurn <= 172) << problem.id;
            Kyokumen position = Kyokumen::Start();
            int ply = 0;
            for (const Te& te : PackedKifu::StringToKifu(problem.kifu)) {
                if (ply >= problem.startTurn && ply < problem.startTurn + problem.te_num) {
                    // The key is taken before the move is made. Plies ahead of startTurn stay out,
                    // because every record begins at the same position and would collide there.
                    // Easy stage 1 has 109 plies and starts at 108, so it adds one key.
                    const std::uint64_t key =
                        ZobristHashKeyGen::Instance().generateByFullState(position, ply % 2);
                    ASSERT_TRUE(keys.insert(key).second) << problem.id;
                }
                position.Move(ply++ % 2, te);
            }
        }
    }
    // 2100 + 1600 + 1400 stages, and the tutorial.
    EXPECT_EQ(ids.size(), 5101);
}

TEST(Catalogue, KeepsItsFixedStages) {
    const struct {
        int difficulty, stage, id, startTurn, category;
        std::size_t plies;
    } cases[] = {
        {0, 1, 209663, 108, 0, 109}, {0, 807, 368059, 115, 8, 116}, {0, 2100, 4990299, 118, 1, 119},
        {1, 1, 190519, 92, 7, 121},  {1, 1274, 3327071, 83, 7, 85}, {1, 1600, 4958100, 136, 8, 139},
        {2, 1, 174049, 88, 5, 95},   {2, 1082, 3941991, 81, 9, 83}, {2, 1400, 5029000, 98, 3, 103},
    };
    const StageManager stages;
    for (const auto& [difficulty, stage, id, startTurn, category, plies] : cases) {
        const TumeshogiData& problem = stages.GetStageDirect(difficulty).at(stage - 1);
        EXPECT_EQ(std::tuple(problem.id, problem.startTurn, problem.kifu.size() / Te::kTextLength),
                  std::tuple(id, startTurn, plies));
        EXPECT_EQ(stages.GetCategoryDirect(difficulty).at(stage - 1), category) << id;
    }
    for (int difficulty : {0, 1, 2}) {
        const StageManager::Stages& table = stages.GetStageDirect(difficulty);
        EXPECT_EQ(table.front().kifu, kMateGames[2 * difficulty].kifu);
        EXPECT_EQ(table.back().kifu, kMateGames[2 * difficulty + 1].kifu);
        // An odd startTurn leaves side 1 to attack. Each table has one such stage, and all three
        // are among the cases above, with startTurn 115, 83 and 81.
        EXPECT_EQ(std::ranges::count_if(table, [](const auto& problem) { return problem.startTurn % 2; }), 1);
        for (int category = 0; category <= 10; ++category) {
            // Categories 0 to 10 share a table evenly: 2100 / 11.0 is about 190.9, so a count of
            // 190 or 191 passes.
            EXPECT_NEAR(std::ranges::count(stages.GetCategoryDirect(difficulty), category),
                        table.size() / 11.0, 1);
        }
    }
}

TEST(StageManager, ChoosesTablesByDifficulty) {
    StageManager stages;
    // The order matters to a reader of the last pair: after the unlisted 7 the length is still the
    // 1400 of the pair before it, whereas GetStageDirect answers 7 with table 0.
    const std::pair<int, int> lengths[] = {{0, 2100}, {1, 1600}, {3, 0}, {2, 1400}, {7, 1400}};
    for (const auto& [difficulty, length] : lengths) {
        SaveData::NowDifficulty = SaveData::Difficulty(difficulty);
        stages.DifficulteChange();
        EXPECT_EQ(stages.STAGE_MAX(), length) << difficulty;
    }
    SaveData::NowDifficulty = SaveData::Easy;
    for (int unknown : {-1, 7}) EXPECT_EQ(&stages.GetStageDirect(unknown), &stages.GetStageDirect(0));
    EXPECT_EQ(&stages.GetCategoryDirect(3), &stages.GetCategoryDirect(0));
}

TEST(StageManager, SaysWhyItHasNoProblems) {
    for (const char* asset : {"tsume/missing.tsv", "text/common.tsv"}) {
        const LogRecorder log;
        EXPECT_FALSE(StageManager(asset).IsLoaded());
        ASSERT_EQ(log.errors.size(), 1);
        EXPECT_TRUE(log.errors[0].contains(asset));
    }
}

TEST(CatalogueFile, RefusesDamage) {
    const std::string text = Assets::Read("tsume/catalogue.tsv").toStdString();
    EXPECT_TRUE(CatalogueFile::Write(CatalogueFile::Read(text)) == text);

    const std::string_view start = "209663\t108\t1\t0\t7776FU";
    for (const char* damaged :
         {"209663\t109\t1\t0\t7776FU", "209663\t108\t3\t0\t7776FU", "209663\t108\t1\t11\t7776FU",
          "209663\tx\t1\t0\t7776FU", "209663\t108\t1\t0\t77z6FU", "209663\t108\t1\t0\t776FU",
          "209663\t108\t1\t7776FU"}) {
        const std::string changed = std::string(text).replace(text.find(start), start.size(), damaged);
        EXPECT_THROW(CatalogueFile::Read(changed), std::runtime_error) << damaged;
    }
    // The cut falls on a line end past the middle, so the rows that are left are whole and the
    // damage shows only in what is missing after them.
    EXPECT_THROW(CatalogueFile::Read(text.substr(0, text.find('\n', text.size() / 2))), std::runtime_error);
}

}  // namespace
