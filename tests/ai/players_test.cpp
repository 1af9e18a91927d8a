/*
 * Lets the computer players think and play, from single decisions up to whole games through
 * SelfPlayGame. A player is set up with Init, started with Think and advanced with Step until its
 * progress reaches 100; ThinkToEnd does all of that in one call. Exact comparisons use InitLate,
 * because noise in the evaluation would make them fail at random. NeighborHolder, which takes
 * moves from recorded games, is tested alone and then through the two players built on it.
 */
#include <gtest/gtest.h>

#include "ai/ai3.h"
#include "ai/exchange.h"
#include "ai/opening_book_manager.h"
#include "ai/pro_mimic_ai.h"
#include "ai/random_ai.h"
#include "ai/self_play.h"
#include "platform/random.h"
#include "tests/support/mate_games.h"
#include "tests/support/positions.h"

namespace {

// Sets a player up for a point of the game at which the evaluation has no noise.
void InitLate(AIBase& player, int level, int turn) {
    player.Init(level, turn);
    player.GetFullGameTurn = [] { return 50; };
}

Kyokumen After(std::string_view kifu) { return PackedKifu::Validate(kifu).kyokumen; }

// After 60 plies the first side is to move again.
Kyokumen MiddleGame() { return After(kMateGames[1].kifu.substr(0, 60 * Te::kTextLength)); }

// The search without any pruning.
int Negamax(const AI1& ai, Kyokumen& k, int sengo, int depth) {
    int best = -AI1::INFINITE;
    for (Te& te : k.MakeMoves(sengo)) {
        const ScopedMove made(k, sengo, te);
        // The evaluation is from the mover's view, and qSearch adds what the piece just moved
        // stands to lose. Deeper values belong to the opponent and are negated. A side without a
        // legal move keeps -INFINITE.
        best = std::max(best, depth == 1 ? ai.Evaluate(sengo, k) + qSearch(4, k, te)
                                         : -Negamax(ai, k, 1 - sengo, depth - 1));
    }
    return best;
}

TEST(AI1, PruningDoesNotChangeTheValue) {
    Kyokumen k = After("7776FU3334FU2726FU8384FU2625FU8485FU");
    for (int level : {1, 2, 4}) {
        AI1 ai;
        InitLate(ai, level, 0);
        ai.ThinkToEnd(k);
        EXPECT_EQ(ai.bestVal, Negamax(ai, k, 0, ai.GetDepthMax())) << level;
    }
}

TEST(Players, ReportAHundredOnlyWhenTheMoveIsFinal) {
    // Well over a hundred legal moves.
    const Kyokumen k = Position("lnsgkgsnl/9/ppppppppp/9/9/9/PPPPPPPPP/9/LNSGKGSNL b 2R2BS");
    AI1 ai1;
    AI2 ai2;
    for (AI1* ai : {&ai1, static_cast<AI1*>(&ai2)}) {
        InitLate(*ai, 1, 0);
        const Te expected = ai->ThinkToEnd(k);
        // A search that has been started and not finished must leave nothing behind in the next
        // one.
        ai->Think(MiddleGame());  // given up for the next
        int frames = 0;
        // With more than a hundred moves a rounded percentage could reach 100 early: 199 of 200 is
        // 99.5. The loop stops at the first 100, so the best move must be settled by then.
        for (ai->Think(k); ai->GetProgressRate() < 100; ai->Step()) ++frames;
        EXPECT_EQ(frames, ai == &ai1 ? k.MakeMoves(0).size() : 100);
        EXPECT_EQ(ai->GetBestMove(), expected);
    }
}

TEST(Players, ResignWithoutALegalMove) {
    RandomAI random;
    AI1 ai1;
    AI2 ai2;
    for (AIBase* player : std::initializer_list<AIBase*>{&random, &ai1, &ai2}) {
        player->Init(2, 1);
        EXPECT_TRUE(player->ThinkToEnd(Position("8k/8G/8P/9/9/9/9/9/K8 w -")).IsZero());
        EXPECT_EQ(player->GetProgressRate(), 100);
    }
}

TEST(AI2, PlaysAMateWithinItsLevelsReachAtOnce) {
    for (const MateGame& game : kMateGames) {
        AI2 ai;
        InitLate(ai, game.plies == 1 ? 0 : game.plies == 3 ? 3 : 5, 0);
        Kyokumen k = game.Problem();
        ai.Think(k);
        // The mate has to be there after Think alone, without a single Step.
        ASSERT_EQ(ai.GetProgressRate(), 100);
        k.Move(0, ai.bestTe);
        // The move just played counts as the first ply, so the total equals the length of the
        // original mate.
        EXPECT_EQ(CheckmateExplorer().ComputeCheckmate(1, k, game.plies, 1, true), game.plies);
    }
}

TEST(AI2, LeavesMaterialAloneRatherThanAllowAMate) {
    // The rook can be taken in two ways, but then a gold is dropped on the king's head.
    Kyokumen k = Position("k8/9/8r/7BP/9/9/4p4/9/4K4 b g");
    AI2 ai;
    InitLate(ai, 0, 0);
    k.Move(0, ai.ThinkToEnd(k));
    EXPECT_EQ(CheckmateExplorer().ComputeCheckmate(1, k, 1), 0);
}

TEST(AI2, PlaysOnWhenEveryMoveAllowsAMate) {
    // The king can only go to 29, where a gold on 28 mates, and if it stays a gold drop mates as
    // well. A move must still be returned, though its value is the lowest there is.
    const Kyokumen k = Position("k8/9/9/9/P8/9/7+p1/9/8K b g");
    AI2 ai;
    InitLate(ai, 6, 0);
    EXPECT_EQ(ai.ThinkToEnd(k), Te("9594FU", 0));
    EXPECT_EQ(ai.bestVal, -AI1::INFINITE);
}

TEST(AI2, ConsidersOnlyBookMovesWhereThereAreAny) {
    // An edge lance move is a poor choice on its merits, so playing it shows that the book
    // decided.
    OpeningBookManager::LoadAtOnce({SfenUtil::Kyokumen2Sfen(Kyokumen::Start(), 0), "1i1h 3c3d"});
    AI2 ai;
    InitLate(ai, 2, 0);
    EXPECT_EQ(ai.ThinkToEnd(Kyokumen::Start()), Te("1918KY", 0));
    ai.usesBook = false;
    EXPECT_NE(ai.ThinkToEnd(Kyokumen::Start()), Te("1918KY", 0));
    // The dictionary is static and there is no fixture here to clear it.
    OpeningBookManager::bookDbDictionary.clear();
}

class EveryLevel : public testing::TestWithParam<int> {};

// SelfPlayGame throws at an illegal move.
TEST_P(EveryLevel, MatesTheRandomPlayerFromEitherSideOfAHandicap) {
    Random::Seed(GetParam());
    AI2 ai;
    ai.Init(GetParam(), 0);
    RandomAI random;
    // The index wraps, so level 6 starts again at 0. The one below runs down from the last
    // handicap and stays valid only while there are no more levels than handicaps.
    const auto given = Kyokumen::TeaiName(GetParam() % 6);
    const auto taken = Kyokumen::TeaiName(Kyokumen::kTeaiCount - 1 - GetParam());
    EXPECT_EQ(SelfPlayGame::Play(ai, random, Kyokumen::Start(given)).winner, 0);
    EXPECT_EQ(SelfPlayGame::Play(random, ai, Kyokumen::Start(taken)).winner, 1);
}

INSTANTIATE_TEST_SUITE_P(AI2, EveryLevel, testing::Range(0, AI2::kLevelCount));

// Plays its moves round and round.
class Repeater : public AIBase {
public:
    explicit Repeater(std::vector<std::string> moves) : moves(std::move(moves)) {}

private:
    Routine DetermineMove() override {
        // A side moves once in two plies, so halving the turn gives its own move number: with two
        // moves, plies 0 and 1 use the first, 2 and 3 the second, 4 and 5 the first again.
        bestTe = Te(moves[GetFullGameTurn() / 2 % moves.size()], turn);
        progressRate = 100;
        co_return;
    }
    std::vector<std::string> moves;
};

TEST(SelfPlay, JudgesRepetitionAndIllegalMoves) {
    const Kyokumen start = Position("8k/9/9/9/7R1/9/9/9/K8 b -");
    Repeater king({"1121OU", "2111OU"}), checker({"2515HI", "1525HI"});
    // Every rook move gives check, so the repetition goes against the checker. The position
    // returns every 4 plies, and after 12 it stands for the fourth time, counting the start.
    const SelfPlayGame perpetual = SelfPlayGame::Play(checker, king, start);
    EXPECT_EQ(perpetual.winner, 1);
    EXPECT_EQ(perpetual.moves.size(), 12u);

    Repeater idler({"9998OU", "9899OU"}), otherIdler({"1112OU", "1211OU"});
    EXPECT_EQ(SelfPlayGame::Play(idler, otherIdler, start).winner, SelfPlayGame::kDraw);
    // The rook is still on 25 here, so the king's step to 21 puts it in check.
    EXPECT_THROW(SelfPlayGame::Play(idler, king, start), std::logic_error);
}

TEST(NeighborHolder, CountsAllButEachGamesLastMove) {
    NeighborHolder holder;
    holder.bookFile = "2726FU8384FU\n7776FU3334FU8822UM3122GI\n7776FU3334FU2726FU\n";
    holder.GenerateHashMap();
    EXPECT_EQ(MovesText(holder.GetLegalNeighbors(Kyokumen::Start(), 0)), "7776FU 2726FU");
    EXPECT_EQ(holder.GetNeighbors(Kyokumen::Start(), 0).at(0).numAppearance, 2);
    // Moves are stored as seen by the side that makes them, so 3334FU becomes 7776FU.
    // GetLegalNeighbors turns them back to the real squares.
    EXPECT_EQ(holder.GetNeighbors(After("7776FU"), 1).at(0).te, Te("7776FU", 0));
    EXPECT_EQ(MovesText(holder.GetLegalNeighbors(After("7776FU"), 1)), "3334FU");
    // The third game also passes through this position, but its 2726FU is the last move and is not
    // counted.
    EXPECT_EQ(MovesText(holder.GetLegalNeighbors(After("7776FU3334FU"), 0)), "8822UM");
    EXPECT_TRUE(holder.GetNeighbors(After("2726FU"), 1).empty());
}

TEST(NeighborHolder, ItsPlayersFollowTheGamesButStayLegal) {
    NeighborHolder holder;
    holder.bookFile = "7776FU3334FU8822UM3122GI";
    ProMimicAI mimic(holder);
    mimic.Init(0, 0);
    // The same three home ranks: with the diagonal open, and with it shut.
    EXPECT_EQ(mimic.ThinkToEnd(After("7776FU3334FU7675FU9394FU")).PrintData(), "8822UM");
    // The pawn on 33 now blocks the bishop's way to 22, so the move from the games is illegal and
    // another has to be found.
    EXPECT_TRUE(After("7776FU9394FU").FindLegalMove(0, mimic.ThinkToEnd(After("7776FU9394FU"))));

    // The second move is needed, because a game's last move is not counted and 1918KY alone would
    // yield nothing.
    holder.bookFile = "1918KY3334FU";
    AI3 ai3(holder);
    ai3.Init(2, 0);
    EXPECT_EQ(ai3.ThinkToEnd(Kyokumen::Start()).PrintData(), "1918KY");
}

}  // namespace
