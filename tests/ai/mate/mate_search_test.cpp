/*
 * Tests the search for forced mates with two solvers, the plain CheckmateExplorer and PNSSolver,
 * which is used through the same interface. They are held against known mates, against each other
 * over whole games, and against small positions whose mates can be counted by hand. Lengths are in
 * plies, and 0 means that no mate was found within the limit. A search plays its moves on the
 * caller's position and has to restore it. The remaining tests cover the defending CheckmateAI and
 * the filter that picks mates out of finished games.
 */
#include <gmock/gmock.h>

#include "ai/checkmate_ai.h"
#include "ai/mate/checkmate_filter.h"
#include "kifu/codec/kifu_data.h"
#include "tests/support/mate_games.h"
#include "tests/support/positions.h"

namespace {

TEST(MateSearch, BothSolversFindTheMatesOfRealGamesAndRestoreThePosition) {
    CheckmateExplorer explorer;
    PNSSolver pns;
    for (const MateGame& game : kMateGames) {
        for (CheckmateExplorer* solver : {&explorer, static_cast<CheckmateExplorer*>(&pns)}) {
            SCOPED_TRACE(game.startTurn);
            // Each solver gets its own copy, since the moves made below change it.
            Kyokumen k = game.Problem();
            if (game.plies > 1) {
                // The mate must not be found with a smaller limit, so the length reported is the
                // shortest.
                EXPECT_EQ(solver->ComputeCheckmate(0, k, game.plies - 2), 0);
                EXPECT_EQ(solver->ComputeCheckmate(0, k, game.plies - 1), 0);
            }
            ASSERT_EQ(solver->ComputeCheckmate(0, k, game.plies), game.plies);
            ASSERT_EQ(k, game.Problem());

            // The two moves reported begin a mate of that length.
            ASSERT_TRUE(k.MakeOute(0).contains(solver->GetAttackTe()));
            k.Move(0, solver->GetAttackTe());
            ASSERT_EQ(k.HasLegalMove(1), game.plies > 1);
            if (game.plies == 1) continue;
            ASSERT_TRUE(k.MakeMoves(1).contains(solver->GetDefenseTe()));
            k.Move(1, solver->GetDefenseTe());
            // The defence must hold out as long as possible: after the first two moves of a mate
            // in 5, exactly 3 plies remain, even with a limit of 5.
            EXPECT_EQ(CheckmateExplorer().ComputeCheckmate(0, k, game.plies), game.plies - 2);
        }
    }
}

TEST(MateSearch, TheSolversAgreeThroughoutRealGames) {
    CheckmateExplorer explorer;
    PNSSolver pns;
    int mates = 0;
    for (const MateGame& game : kMateGames) {
        Kyokumen k = Kyokumen::Start();
        int sengo = 0;
        for (const Te& te : PackedKifu::StringToKifu(game.kifu)) {
            const bool proven = pns.PNS(k, sengo, 5);
            ASSERT_EQ(proven, explorer.ComputeCheckmate(sengo, k, 5) > 0)
                << SfenUtil::Kyokumen2Sfen(k, sengo);
            if (proven) {
                ++mates;
                // The procedure is replayed from the current position, so an illegal move in it
                // fails the test. It has to end with the defender to move and without a legal
                // move.
                const auto end =
                    PackedKifu::Validate(PackedKifu::KifuToString(pns.GetCheckmateProcedure()), k, sengo);
                EXPECT_TRUE(end && end.sengo != sengo && !end.kyokumen.HasLegalMove(end.sengo));
            }
            k.Move(sengo, te);
            sengo = 1 - sengo;
        }
    }
    // Guards against two solvers that agree only because neither finds anything.
    EXPECT_GE(mates, std::ssize(kMateGames));
}

TEST(MateSearch, CountsMatingLinesAndReportsTheFirst) {
    Kyokumen k = Position("8k/9/7+P1/9/9/9/9/9/K8 b G");
    CheckmateExplorer explorer;
    // The gold mates on 22 and on 12, both guarded by the tokin on 23. A limit of 3 still yields
    // the length 1.
    EXPECT_EQ(explorer.ComputeCheckmate(0, k, 3), 1);
    EXPECT_EQ(explorer.GetCheckmateCount(), 2);
    EXPECT_EQ(explorer.GetAttackTe(), Te("0022KI", 0));

    // The gold on 12, or the rook anywhere on the file.
    k = Position("7lk/9/7+P1/9/9/9/9/9/K8 b GR");
    EXPECT_EQ(explorer.ComputeCheckmate(0, k, 1), 1);
    EXPECT_EQ(explorer.GetCheckmateCount(), 9);
    EXPECT_EQ(explorer.GetAttackTe(), Te("0012KI", 0));
}

TEST(MateSearch, InAMateProblemTheFirstMateIsEnough) {
    Kyokumen k = Position("8k/9/7+P1/9/9/9/9/9/K8 b 2GL");
    // The flag is static and reaches every later search, so it must be switched off again. With it
    // the search settles for a mate in 3 although there is one in 1.
    CheckmateExplorer::tumeshogiMode = true;
    EXPECT_EQ(CheckmateExplorer().ComputeCheckmate(0, k, 3), 3);
    CheckmateExplorer::tumeshogiMode = false;
    EXPECT_EQ(CheckmateExplorer().ComputeCheckmate(0, k, 3), 1);
}

TEST(MateSearch, ASearchOverBudgetEndsUnprovenWithThePositionRestored) {
    Kyokumen k = kMateGames[4].Problem();
    PNSSolver solver;
    ASSERT_TRUE(solver.PNS(k, 0, 5));
    // Half of the nodes that the proof has just needed cannot be enough for the same search.
    solver.nodesMax = solver.GetNodesCount() / 2;
    EXPECT_EQ(solver.ComputeCheckmate(0, k, 5), 0);
    EXPECT_EQ(k, kMateGames[4].Problem());
}

TEST(CheckmateAI, RefutesWrongChecksAndHoldsOutLongestAgainstRightOnes) {
    CheckmateAI defender;
    defender.Init(0, 1);
    CheckmateExplorer explorer;
    int refuted = 0;
    for (const MateGame& game : kMateGames) {
        for (const Te& check : game.Problem().MakeOute(0)) {
            Kyokumen k = game.Problem();
            k.Move(0, check);
            // The check already made counts as the first ply here, so 1 means that the defender is
            // mated on the spot and has no reply to give.
            const int mateAt = explorer.ComputeCheckmate(1, k, 5, 1, true);
            const Te reply = defender.ThinkToEnd(k);
            ASSERT_EQ(reply.IsZero(), mateAt == 1);
            if (reply.IsZero()) continue;
            k.Move(1, reply);
            const int rest = explorer.ComputeCheckmate(0, k, 3);
            // A check that forces no mate must be refuted, while after a right one no reply may
            // seem to escape.
            EXPECT_EQ(rest == 0, mateAt == 0) << check.PrintData();
            if (game.plies == 5 && mateAt == 5) {
                EXPECT_EQ(rest, 3) << check.PrintData();
            }
            refuted += rest == 0;
        }
    }
    // Without at least one wrong check among the games, the refutations would go untested.
    EXPECT_GT(refuted, 0);
}

// The middle number of a chance is the ply where the mate starts, the last one its length. The
// mate at 88 is kept when it stands alone, but it gives way to the one at 94, which ends with the
// game: 94 + 1 = 95.
TEST(CheckmateFilter, KeepsTheFirstChanceUnlessOnlyALaterOnePasses) {
    // This game of 103 plies ends in a mate that starts at ply 98; the one of 95 plies has a mate at 88.
    const struct {
        int game;
        const char* chances;
        std::vector<int> starts;
    } cases[] = {
        {5, "", {}},
        {5, "1_98_5,2_100_3", {98}},
        {4, "1_88_5", {88}},
        {4, "1_88_5,2_94_1", {94}},
        {5, "1_10_1,2_98_5", {}},
        {5, "1_98_1,2_98_5", {98}},
    };
    for (const auto& [game, chances, starts] : cases) {
        const KifuData record(7, PackedKifu::StringToKifu(kMateGames[game].kifu), 3, 0, 0, 600, 0, 0, 0, 0,
                              "", "", chances, 0);
        std::vector<int> found;
        for (const auto& info : CheckmateFilter::Extract(record, false)) found.push_back(info.startMoveCount);
        EXPECT_EQ(found, starts) << chances;
    }
}

TEST(CheckmateFilter, PassesLateMatesWithinTheBounds) {
    const auto passes = [](int start, int moveCount, int order, bool bounded) {
        return CheckmateFilter::FilterCheckmate({.checkmateCount = 1,
                                                 .checkmateDepth = 5,
                                                 .startMoveCount = start,
                                                 .moveCount = moveCount,
                                                 .playerTurn = order},
                                                bounded);
    };
    // A mate in 5 from ply 51 ends at 56, so a game of 57 plies fails. A start at 50 is too early
    // even without bounds, and player 1 is turned away only with them.
    EXPECT_TRUE(passes(51, 56, 0, true));
    EXPECT_FALSE(passes(50, 55, 0, false));
    EXPECT_FALSE(passes(51, 57, 0, false));
    EXPECT_TRUE(passes(51, 56, 1, false));
    EXPECT_FALSE(passes(51, 56, 1, true));
}

}  // namespace
