/*
 * Plays a game between two engine levels and finds the positions near its end from which the side
 * to move can force mate. FindMateChances replays the moves from the start, hashes each position
 * and hands the late ones to ChanceAt, which asks the solver for the shortest mate and has
 * Difficulty rate it. Even plies are Black's turn, odd ones White's.
 */
#include "tools/shogi_tool/catalogue/source_game.h"

#include <cmath>

#include "ai/mate/pns_solver.h"
#include "ai/self_play.h"
#include "kifu/codec/packed_kifu.h"
#include "platform/random.h"
#include "rules/zobrist_hash_key_gen.h"
#include "tools/shogi_tool/engine_player.h"

namespace {

constexpr int kMoveLimit = 173;
constexpr int kWhiteIsStrongerOneIn = 8;

constexpr int kLongestMate = 5;
constexpr int kEarliestStart = 40;
constexpr int kPliesExamined = 15;
// Far below the game's own budget, so that showing an answer never stalls a frame for long.
constexpr int kSolverNodes = 50000;
// A king hunted across the board with hardly a piece left is no problem that people enjoy.
constexpr int kFewestDefenders = 8;

// Checks that lead nowhere mislead, a sacrifice is hard to think of, and a drop is the first thing tried.
constexpr double kDecoyWeight = 1.5, kSacrificeWeight = 2.5, kBoardMoveWeight = 1;

bool LooksNatural(const Kyokumen& kyokumen, int defender) {
    const auto defends = [&](Pos pos) { return PieceRules::IsSelf(defender, kyokumen.At(pos)); };
    return std::ranges::count_if(kSquares, defends) >= kFewestDefenders;
}

// A person finds the easiest of the solutions.
double Difficulty(Kyokumen kyokumen, int attacker, int plies, int solverNodes) {
    MoveList checks = kyokumen.MakeOute(attacker);
    int solutions = 0;
    double easiest = kSacrificeWeight + kBoardMoveWeight;
    for (Te& check : checks) {
        const ScopedMove made(kyokumen, attacker, check);
        if (CheckmateExplorer().ComputeCheckmate(1 - attacker, kyokumen, plies, 1, false) == 0) continue;
        ++solutions;
        // The check counts as a sacrifice if the defender has a move to the square it went to.
        const bool sacrifices = std::ranges::count(kyokumen.MakeMoves(1 - attacker), check._to, &Te::_to) > 0;
        easiest = std::min(easiest, sacrifices * kSacrificeWeight + !check.IsDrop() * kBoardMoveWeight);
    }
    return kDecoyWeight * std::log2(double(checks.size()) / solutions) + easiest + std::log2(solverNodes) / 2;
}

std::optional<MateChance> ChanceAt(Kyokumen kyokumen, int ply) {
    const int attacker = ply % 2;
    if (kyokumen.InCheck(attacker) || !LooksNatural(kyokumen, 1 - attacker)) return std::nullopt;
    PNSSolver solver;
    solver.nodesMax = kSolverNodes;
    // The attacker makes the first and the last move, so lengths are odd; trying the short ones
    // first makes the mate found the shortest.
    for (int plies = 1; plies <= kLongestMate; plies += 2) {
        if (solver.PNS(kyokumen, attacker, plies)) {
            return MateChance{ply, plies, Difficulty(kyokumen, attacker, plies, solver.GetNodesCount())};
        }
        if (solver.GetNodesCount() > kSolverNodes) break;
    }
    return std::nullopt;
}

}  // namespace

SourceGame SourceGame::Play(int number) {
    // The order of these draws is part of what a seed means: swapping them would change the games.
    const int weaker = Random::Range(1, 4);
    const int stronger = weaker + Random::Range(1, 3);
    const bool whiteIsStronger = Random::Range(0, kWhiteIsStrongerOneIn) == 0;
    EnginePlayer black(whiteIsStronger ? weaker : stronger), white(whiteIsStronger ? stronger : weaker);
    const SelfPlayGame game = SelfPlayGame::Play(black, white, Kyokumen::Start(), kMoveLimit);
    return {number, weaker, PackedKifu::KifuToString(game.moves)};
}

int SourceGame::Plies() const { return kifu.size() / Te::kTextLength; }

std::vector<MateChance> SourceGame::FindMateChances() const {
    std::vector<MateChance> chances;
    std::vector<std::uint64_t> keys;
    Kyokumen kyokumen = Kyokumen::Start();
    for (const Te& te : PackedKifu::Validate(kifu).moves) {
        const int ply = keys.size();
        keys.push_back(ZobristHashKeyGen::Instance().generateByFullState(kyokumen, ply % 2));
        // A game of 100 plies is examined from ply 85, one of 50 from ply 40, and one of 40 or
        // fewer not at all.
        if (ply >= std::max(kEarliestStart, Plies() - kPliesExamined)) {
            if (const std::optional<MateChance> chance = ChanceAt(kyokumen, ply)) chances.push_back(*chance);
        }
        kyokumen.Move(ply % 2, te);
    }
    // A second pass, because the keys after a chance are not known when it is found. The range
    // cannot begin before the game does, since no chance starts before ply 40: a start at 90 in a
    // game of 92 plies takes keys 85 to 91.
    for (MateChance& chance : chances) {
        const int end = std::min<int>(chance.startTurn + kLongestMate, keys.size());
        chance.nearbyKeys.assign(keys.begin() + chance.startTurn - kLongestMate, keys.begin() + end);
    }
    return chances;
}
