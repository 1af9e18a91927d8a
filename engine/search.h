#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <span>

#include "engine/game.h"
#include "engine/move_picker.h"
#include "engine/sight_cache.h"
#include "engine/transposition_table.h"

namespace Engine {

inline constexpr int kMostPlies = 64;
// The value of mating at once; each ply until then takes one off.
inline constexpr int kMate = 30000;
inline constexpr int kSlowestMate = kMate - 2 * kMostPlies;

struct Limits {
    std::uint64_t nodes;
    std::chrono::milliseconds time;
    int depth = kMostPlies / 2;
    // Each position's value is off by up to this much, differently for each seed, so that games differ.
    int noise = 0;
    std::uint64_t seed = 0;
};

struct Result {
    Move move;      // none only when there is no legal move
    int value = 0;  // for the side to move
    int depth = 0;
    std::uint64_t nodes = 0;
};

// Iterative deepening over a principal-variation search.
class Search {
public:
    // Other threads may use these two while it runs.
    std::atomic<bool> stopRequested = false;
    std::atomic<int> percentSpent = 0;

    Result Run(const Game& game, const Limits& limits);

private:
    struct Node;

    void SearchRoot(const Position& position, std::vector<Move>& moves, int depth, Result& result);
    int AlphaBeta(const Position& position, int depth, int ply, int alpha, int beta, bool mayPass = true);
    std::optional<int> ShortCut(const Node& node, bool mayPass);
    int SearchMoves(Node& node, Move tableMove);
    bool IsHopeless(const Node& node, Move move, int tried, MovePicker& picker) const;
    int SearchMove(const Node& node, Move move, int tried);
    void RewardRefutation(const Node& node, Move move, std::span<const Move> triedInVain);
    int Quiesce(const Position& position, int ply, int alpha, int beta, int pliesLeft);

    std::optional<int> RepetitionValue(const Position& position, int ply);
    // The evaluator's view of a position that is not in check, with the noise of the level.
    SightCache::Sight FirstSight(const Position& position);
    int Noise(const Position& position) const;
    // Counts a node; false once the search has to end.
    bool MayGoOn();

    // One for each side to move at the root, which only that side's next search at the same level goes on
    // with: so a hint for one side never helps the other, nor do two computer players share their findings.
    std::array<TranspositionTable, 2> tables;
    std::array<std::uint64_t, 2> lastBudgets{};
    TranspositionTable* table = &tables[kBlack];
    SightCache sights;
    History history;
    std::array<Killers, kMostPlies + 1> killers;

    // The game so far, then the line being searched.
    std::vector<Visit> visits;
    int rootIndex = 0;
    int rootDepth = 0;

    Limits limits{};
    std::chrono::steady_clock::time_point started;
    std::uint64_t nodes = 0;
    bool aborted = false;
};

}  // namespace Engine
