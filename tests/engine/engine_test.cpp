/*
 * Tests the shogi engine against known move counts, against the game's own rules and on positions
 * with a known best outcome. The helpers convert positions and moves from the rules' types to the
 * engine's, and Think runs a search whose result does not depend on the speed of the machine.
 * Further tests cover variation by seed, what a search object may reuse from its previous run, and
 * the opening book.
 */
#include <gtest/gtest.h>

#include "engine/book.h"
#include "engine/levels.h"
#include "platform/assets.h"
#include "platform/random.h"
#include "tests/support/engine_positions.h"
#include "tests/support/mate_games.h"

namespace {

using namespace std::chrono_literals;

// Counts the move sequences of the given length. At the last ply it takes the size of the move
// list and plays nothing, which saves the largest layer of the tree. The depth must be at least 1,
// since the recursion stops only there.
std::uint64_t CountLines(const Engine::Position& position, int depth) {
    const std::vector<Engine::Move> moves = Engine::LegalMoves(position);
    if (depth == 1) return moves.size();
    std::uint64_t count = 0;
    for (Engine::Move move : moves) {
        Engine::Position next = position;
        next.Play(move);
        count += CountLines(next, depth - 1);
    }
    return count;
}

// A level's search without its time limit, which would make the result depend on the machine.
Engine::Result Think(const Engine::Game& game, int level, std::uint64_t seed = 0) {
    // Levels count from 1 and the table from 0.
    Engine::Limits limits = Engine::kLevels[level - 1];
    limits.time = 1h;
    limits.seed = seed;
    return Engine::Search().Run(game, limits);
}

// The text names the origin square, the target square and the piece, as in "7776FU"; an origin of
// 00 means a drop. The result tests false when the engine has no such legal move.
Engine::Move MoveOf(const Engine::Position& position, const char* text) {
    return InEngine(position, Te(text, position.Turn()));
}

TEST(Engine, CountsMovesLikeTheRules) {
    const std::tuple<const char*, int, std::uint64_t> cases[] = {
        {"lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL b -", 5, 19861490},
        {"l6nl/5+P1gk/2np1S3/p1p4Pp/3P2Sp1/1PPb2P1P/P5GS1/R8/LN4bKL w RGgsn5p", 3, 4809015},
        {"R8/2K1S1SSk/4B4/9/9/9/9/9/1L1L1L3 b RBGSNLP3g3n17p", 3, 53393368},
    };
    for (const auto& [sfen, depth, count] : cases)
        EXPECT_EQ(CountLines(InEngine(sfen), depth), count) << sfen;
}

TEST(Engine, AgreesWithTheRulesThroughRandomGames) {
    // A fixed seed makes a failing game repeatable.
    Random::Seed(1);
    for (int teai = 0; teai < Kyokumen::kTeaiCount; ++teai) {
        // The rules' board and the engine's position play the same moves side by side. ply % 2 is
        // the side to move in the rules' terms, and the checks assert, because once the two
        // differ, later comparisons mean nothing.
        Kyokumen kyokumen = Kyokumen::Start(Kyokumen::TeaiName(teai));
        Engine::Position position = InEngine(kyokumen, 0);
        for (int ply = 0; ply < 200; ++ply) {
            const MoveList moves = kyokumen.MakeMoves(ply % 2);
            ASSERT_EQ(Engine::LegalMoves(position).size(), moves.size());
            // With the counts equal, finding each of the rules' moves in the engine shows that the
            // two lists agree.
            for (const Te& te : moves) ASSERT_TRUE(InEngine(position, te)) << te.PrintData();
            ASSERT_EQ(position.InCheck(), kyokumen.InCheck(ply % 2));
            // Compares the key carried along by Play with that of a position converted afresh from
            // the board.
            ASSERT_EQ(position.Key(), InEngine(kyokumen, ply % 2).Key());
            // Mate ends the game here, before a random choice from an empty list.
            if (moves.empty()) break;
            const Te& te = moves[Random::Range(0, moves.size())];
            position.Play(InEngine(position, te));
            kyokumen.Move(ply % 2, te);
        }
    }
}

TEST(Engine, TheTopLevelFindsTheMatesOfRealGames) {
    for (const MateGame& game : kMateGames) {
        // Mates score by distance: one in 5 plies is worth kMate - 5, so the search must find the
        // exact length.
        EXPECT_EQ(Think({InEngine(game.Problem(), 0)}, 10).value, Engine::kMate - game.plies)
            << game.startTurn;
    }
}

TEST(Engine, DoesNotMateWithAPawnDrop) {
    // The king on 11 is hemmed in by its own knight on 21 and by the gold on 23, which also guards
    // 12. A pawn dropped on 12 would be mate, which the rules forbid.
    const Engine::Position position = InEngine("7nk/9/7G1/9/9/9/9/9/K8 b P");
    EXPECT_FALSE(MoveOf(position, "0012FU"));
    // kMate - 1 is the value of a mate on the next move, the score that the forbidden drop would
    // earn.
    EXPECT_LT(Think({position}, 3).value, Engine::kMate - 1);
}

TEST(Engine, SeeksARepetitionWhenBehindButNotByChecking) {
    const auto after = [](const char* sfen, std::initializer_list<const char*> moves) {
        Engine::Game game{InEngine(sfen)};
        for (const char* text : moves) game.Play(MoveOf(game.position, text));
        return game;
    };
    // Black has a bare king against two golds and two silvers. Moving it back from 29 to 19
    // restores the first position, and a repetition is better than losing.
    const Engine::Game quiet = after("k8/gg7/ss7/9/9/9/9/9/8K w -", {"9181OU", "1929OU", "8191OU"});
    EXPECT_EQ(Think(quiet, 3).move, MoveOf(quiet.position, "2919OU"));

    // Returning the rook to 95 would restore the first position too, but by checking throughout,
    // so the engine must decline it and accept that it stands worse.
    const Engine::Game checks = after("k8/9/9/9/R8/9/9/9/8K w 4g4s", {"9181OU", "9585HI", "8191OU"});
    const Engine::Result result = Think(checks, 3);
    EXPECT_NE(result.move, MoveOf(checks.position, "8595HI"));
    EXPECT_LT(result.value, 0);
}

TEST(Engine, VariesItsPlayWithTheSeed) {
    // Plays 20 moves from the start, both sides with the same seed, and returns the key of the
    // final position for comparison.
    const auto opening = [](int seed) {
        Engine::Game game{Engine::Position::Start()};
        while (game.earlier.size() < 20) game.Play(Think(game, 3, seed).move);
        return game.position.Key();
    };
    EXPECT_EQ(opening(1), opening(1));
    EXPECT_NE(opening(1), opening(2));
}

// So that a hint for the player, or a glance at another level, never helps the computer.
TEST(Engine, GoesOnOnlyWithTheSameSidesSearchAtTheSameLevel) {
    const auto limitsOf = [](int level) {
        Engine::Limits limits = Engine::kLevels[level - 1];
        limits.time = 1h;
        return limits;
    };
    const Engine::Game black{Engine::Position::Start()};
    Engine::Game white = black;
    white.Play(MoveOf(black.position, "7776FU"));
    const auto same = [](const Engine::Result& a, const Engine::Result& b) {
        // The node count is the sensitive part: a search that reused earlier work could reach the
        // same move and value with fewer nodes.
        return a.move == b.move && a.value == b.value && a.depth == b.depth && a.nodes == b.nodes;
    };

    // The search that follows is for Black at level 6, so each case differs from it in one
    // respect, the side or the level.
    const struct {
        const char* earlier;
        const Engine::Game& game;
        int level;
    } cases[] = {{"the other side's", white, 6}, {"another level's", black, 5}};
    for (const auto& [earlier, game, level] : cases) {
        Engine::Search search;
        search.Run(game, limitsOf(level));
        EXPECT_TRUE(same(search.Run(black, limitsOf(6)), Engine::Search().Run(black, limitsOf(6))))
            << "after " << earlier << " search";
    }

    // The next search reaches the same depth sooner.
    Engine::Limits shallow = limitsOf(6);
    // A fixed depth ends both runs at the same point, which makes their node counts comparable.
    shallow.depth = 4;
    Engine::Search search;
    const Engine::Result first = search.Run(black, shallow);
    const Engine::Result next = search.Run(black, shallow);
    EXPECT_EQ(next.depth, first.depth);
    // Less than half the nodes shows that the second run on the same object built on the first.
    EXPECT_LT(next.nodes, first.nodes / 2);
}

TEST(Engine, ItsOpeningDataIsTheCurrentBook) {
    const std::vector<OpeningLine> lines = OpeningLine::BuiltIn();
    std::vector<std::uint8_t> data = EngineFormat::JosekiData(lines);
    EXPECT_TRUE(Assets::Read("joseki/joseki.dat").toStdString() == std::string(data.begin(), data.end()))
        << "Run: shogi-tool joseki assets/joseki/joseki.dat";

    Engine::Book book;
    const Engine::Position start = Engine::Position::Start();
    ASSERT_TRUE(book.Load(data));
    EXPECT_EQ(book.Choose(start, 0), InEngine(start, lines[0].moves[0]));
    // Spoils one byte of the data. The load must fail and must also drop the book loaded before,
    // so that no move is offered from it.
    data[6] = 200;
    EXPECT_FALSE(book.Load(data));
    EXPECT_FALSE(book.Choose(start, 0));
}

}  // namespace
