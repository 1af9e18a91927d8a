/*
 * Chooses a move by searching ever deeper from the game's current position. Run repeats
 * SearchRoot, and from there SearchMove plays a move on a copy and calls AlphaBeta, which goes
 * through SearchMoves back to SearchMove until the depth is used up and Quiesce settles the
 * captures. Values are for the side to move, so they change sign at each ply. The table, history,
 * killers and the line in visits are shared by the whole tree. Once aborted is set, returned
 * values mean nothing; SearchMoves and SearchRoot drop them before they reach the table or the
 * result.
 */
#include "engine/search.h"

#include <algorithm>

#include "engine/evaluator.h"

namespace Engine {
namespace {

// Lies outside every real value, so the first root move, even one that loses at once, raises alpha
// and becomes the result.
constexpr int kInfinite = kMate + 1;
// Winning because the other side checks for ever: more than any material, less than a mate.
constexpr int kPerpetualCheck = 25000;
constexpr int kLongestCycleInTree = 16;
constexpr int kNodesPerClockCheck = 256;

constexpr int kQuiescencePlies = 8;
constexpr int kCaptureMargin = 250;

// Up to this depth, moves and positions that look far outside the window are given up unsearched.
constexpr int kShallow = 6;
constexpr int kSurplusPerPly = 170;
constexpr int kHopeBase = 120, kHopePerPly = 130;
constexpr int kAffordableLoss = 60;
constexpr int kRememberedFailures = 32;

constexpr int QuietMovesWorthTrying(int depth) { return 5 + 2 * depth * depth; }

// Grows with the logarithms of both.
int LateMoveReduction(unsigned depth, unsigned tried) {
    // For example, depth 8 and tried 10 both have bit width 4, which gives 17 / 5 = 3 plies; depth
    // 3 and tried 2 give 5 / 5 = 1.
    return (std::bit_width(depth) * std::bit_width(tried) + 1) / 5;
}

bool IsMateValue(int value) { return std::abs(value) >= kSlowestMate; }

// The table counts a mate's plies from its own position, the search from the root.
int ShiftMate(int value, int plies) {
    // Storing passes the ply and reading passes its negative. A mate worth 29993 found at ply 4 is
    // stored as 29997, three plies from its own position, and read at ply 6 as 29991.
    return !IsMateValue(value) ? value : value > 0 ? value + plies : value - plies;
}

}  // namespace

struct Search::Node {
    const Position& position;
    int depth;
    int ply;
    int alpha;
    int beta;
    // Worked out once from the window at the start, so it stays true when SearchMoves raises
    // alpha.
    bool isPrincipal = beta - alpha > 1;
    int firstSight = -kInfinite;  // stays so in check
};

Result Search::Run(const Game& game, const Limits& limits) {
    this->limits = limits;
    started = std::chrono::steady_clock::now();
    nodes = 0;
    aborted = false;
    const Side side = game.position.Turn();
    table = &tables[side];
    table->StartSearch(limits.nodes, lastBudgets[side] == limits.nodes);
    lastBudgets[side] = limits.nodes;
    history.Clear();
    killers.fill({});
    visits = game.earlier;
    rootIndex = visits.size();
    // AlphaBeta first enters a position at ply 1, so this fill is what puts the root in its own
    // slot. The later slots are overwritten as lines reach them.
    visits.resize(rootIndex + kMostPlies + 1, Visit::Of(game.position));

    std::vector<Move> moves;
    for (MovePicker picker(game.position, history, {}, {}, false); const Move move = picker.Next();) {
        moves.push_back(move);
    }
    if (moves.empty()) return {.value = -kMate};

    // Something to return if a stop request ends even the first pass early.
    Result result{.move = moves[0], .value = Evaluator(game.position).Value()};
    for (rootDepth = 1; rootDepth <= limits.depth && !aborted; ++rootDepth) {
        SearchRoot(game.position, moves, rootDepth, result);
        // Reductions can hide a quicker mate or a defence, so a mate is believed only after looking further.
        const bool mateIsCertain = rootDepth >= 2 * (kMate - std::abs(result.value));
        if (mateIsCertain || (moves.size() == 1 && rootDepth >= kShallow)) break;
    }
    result.nodes = nodes;
    return result;
}

// Keeps the best move first. An unfinished pass counts as far as it got, since it began with the former best.
void Search::SearchRoot(const Position& position, std::vector<Move>& moves, int depth, Result& result) {
    Node root{position, depth, 0, -kInfinite, kInfinite};
    for (int tried = 0; tried < std::ssize(moves); ++tried) {
        const int value = SearchMove(root, moves[tried], tried);
        if (aborted) return;
        if (value <= root.alpha) continue;
        root.alpha = value;
        result = {moves[tried], value, depth};
        // Shifts the moves before it back by one, so former best moves stay near the front: a, b,
        // c, d with c best becomes c, a, b, d.
        std::rotate(moves.begin(), moves.begin() + tried, moves.begin() + tried + 1);
    }
}

int Search::AlphaBeta(const Position& position, int depth, int ply, int alpha, int beta, bool mayPass) {
    // Comes before the table, whose values know nothing of the line that led here, and before any
    // child looks back through visits.
    if (const std::optional<int> value = RepetitionValue(position, ply)) return *value;
    if (depth <= 0 || ply >= kMostPlies) return Quiesce(position, ply, alpha, beta, kQuiescencePlies);
    if (!MayGoOn()) return 0;
    // The best still possible is to mate with the next move, worth kMate - ply - 1. If alpha has
    // that already, nothing here can matter.
    if (alpha >= kMate - ply - 1) return alpha;

    Node node{position, depth, ply, alpha, beta};
    Move tableMove;
    std::optional<int> knownSight;
    if (const TranspositionTable::Entry* entry = table->Find(position.Key())) {
        const int value = ShiftMate(entry->value, -ply);
        // Outside principal nodes the window is one wide, so a value below beta is also no higher
        // than alpha, and an upper bound settles it.
        const auto needed = value >= beta ? TranspositionTable::AtLeast : TranspositionTable::AtMost;
        if (!node.isPrincipal && entry->depth >= depth && (entry->bound & needed)) return value;
        tableMove = entry->move;
        // Stored only where no drop mated at once.
        knownSight = entry->sight;
    }
    if (!position.InCheck()) {
        if (!knownSight) {
            const SightCache::Sight sight = FirstSight(position);
            if (sight.matingDrop) return kMate - ply - 1;
            knownSight = sight.value;
        }
        node.firstSight = *knownSight;
        if (const std::optional<int> value = ShortCut(node, mayPass)) return *value;
        // Without a known good move the ordering is poor; a shallower look supplies one for the next pass.
        if (!tableMove && depth >= kShallow) --node.depth;
    }
    return SearchMoves(node, tableMove);
}

// A value, if the position is so good that no move needs trying: by a margin, or even after passing.
std::optional<int> Search::ShortCut(const Node& node, bool mayPass) {
    if (node.isPrincipal || node.firstSight < node.beta || IsMateValue(node.beta)) return std::nullopt;
    // At depth 3 the evaluation has to exceed beta by 510.
    if (node.depth < kShallow && node.firstSight - kSurplusPerPly * node.depth >= node.beta)
        return node.firstSight;
    if (!mayPass || node.depth < 2) return std::nullopt;
    Position passed = node.position;
    // Only reached out of check, since firstSight would otherwise be below every beta. The false
    // below keeps one pass from directly answering another.
    passed.Pass();
    const int depth = node.depth - 3 - node.depth / 4;
    const int value = -AlphaBeta(passed, depth, node.ply + 1, -node.beta, 1 - node.beta, false);
    if (value < node.beta) return std::nullopt;
    // A mate or perpetual check found after a free move for the opponent proves only that beta is
    // reached, so its size is not passed on.
    return value >= kPerpetualCheck ? node.beta : value;
}

int Search::SearchMoves(Node& node, Move tableMove) {
    const Position& position = node.position;
    MovePicker picker(position, history, tableMove, killers[node.ply], false);
    std::array<Move, kRememberedFailures> failures;
    std::size_t failureCount = 0;
    // The value of being mated here, which stands if there is no move at all.
    int best = node.ply - kMate;
    Move bestMove;
    for (int tried = 0; const Move move = picker.Next(); ++tried) {
        // Skipping starts only after some move has avoided mate and perpetual check. Otherwise a
        // position could be called lost because its defences were left out.
        if (best > -kPerpetualCheck && IsHopeless(node, move, tried, picker)) continue;
        const int value = SearchMove(node, move, tried);
        if (aborted) return 0;
        best = std::max(best, value);
        if (value > node.alpha) {
            node.alpha = value;
            bestMove = move;
        }
        const bool isQuiet = !IsForcing(position, move);
        if (value >= node.beta) {
            if (isQuiet) RewardRefutation(node, move, {failures.data(), failureCount});
            break;
        }
        if (isQuiet && failureCount < failures.size()) failures[failureCount++] = move;
    }
    using enum TranspositionTable::Bound;
    table->Store({position.Key(), bestMove, std::int16_t(ShiftMate(best, node.ply)), std::int8_t(node.depth),
                  best >= node.beta ? AtLeast
                  : bestMove        ? Exact
                                    : AtMost,
                  std::int16_t(node.firstSight)});
    return best;
}

bool Search::IsHopeless(const Node& node, Move move, int tried, MovePicker& picker) const {
    const Position& position = node.position;
    if (node.depth > kShallow || position.InCheck()) return false;
    if (position.ChecksDirectly(move) || IsForcing(position, move)) {
        // Mates begin with sacrifices, so these are dropped only at the horizon.
        return node.depth <= 2 && ExchangeValue(position, move) < -kWorth[Gold] * node.depth;
    }
    if (tried >= QuietMovesWorthTrying(node.depth) ||
        node.firstSight + kHopeBase + kHopePerPly * node.depth <= node.alpha) {
        // Within a node tried only grows and alpha only rises, so whichever test succeeded would
        // succeed for the later quiet moves too.
        picker.SkipQuietMoves();
        return true;
    }
    // At depth 3 a quiet move may lose up to 540 in exchanges before it is dropped.
    return ExchangeValue(position, move) < -kAffordableLoss * node.depth * node.depth;
}

int Search::SearchMove(const Node& node, Move move, int tried) {
    Position next = node.position;
    next.Play(move);
    // A check that loses no material costs no depth. The bound on ply keeps a long run of checks
    // from growing without end.
    const bool extends =
        next.InCheck() && node.ply < 2 * rootDepth && ExchangeValue(node.position, move) >= 0;
    const int depth = node.depth - 1 + extends;
    const auto search = [&](int depth, int beta) {
        return -AlphaBeta(next, depth, node.ply + 1, -beta, -node.alpha);
    };
    if (tried == 0) return search(depth, node.beta);

    int reduction = 0;
    if (node.depth >= 3 && tried >= 2 && !next.InCheck() && !IsForcing(node.position, move)) {
        // A history value at kLimit takes two plies off the reduction, and one at -kLimit adds
        // two.
        reduction = LateMoveReduction(node.depth, tried) - node.isPrincipal -
                    history.Of(node.position, move) * 2 / History::kLimit;
        // Leaves at least one ply. As node.depth is 3 or more here, depth - 1 is never below the
        // lower bound, which clamp requires.
        reduction = std::clamp(reduction, 0, depth - 1);
    }
    // Later moves only have to be shown no better than alpha, with a window of one. One that beats
    // alpha is repeated at full depth, and then with the full window if it also stays below beta.
    int value = search(depth - reduction, node.alpha + 1);
    if (value > node.alpha && reduction > 0) value = search(depth, node.alpha + 1);
    return value > node.alpha && value < node.beta ? search(depth, node.beta) : value;
}

void Search::RewardRefutation(const Node& node, Move move, std::span<const Move> triedInVain) {
    Killers& ofPly = killers[node.ply];
    // Without this test a repeated refutation would fill both places and push the other killer
    // out.
    if (ofPly[0] != move) ofPly = {move, ofPly[0]};
    const int bonus = std::min(32 * node.depth * node.depth, History::kLimit / 4);
    history.Reward(node.position, move, bonus);
    for (Move failure : triedInVain) history.Reward(node.position, failure, -bonus);
}

// Plays out captures and the answers to checks, so that no position is judged in the middle of a fight.
int Search::Quiesce(const Position& position, int ply, int alpha, int beta, int pliesLeft) {
    if (!MayGoOn()) return 0;
    const bool inCheck = position.InCheck();
    // In check this stays the value of mate unless an answer is found. The ply can pass kMostPlies
    // here, so visits and killers, which have no slots that far, are not used.
    int best = ply - kMate;
    if (!inCheck || pliesLeft == 0) {
        if (!inCheck) {
            const SightCache::Sight sight = FirstSight(position);
            if (sight.matingDrop) return kMate - ply - 1;
            best = sight.value;
        } else {
            // FirstSight is only for positions out of check, so the evaluator is asked directly.
            best = Evaluator(position).Value() + Noise(position);
        }
        if (best >= beta || pliesLeft == 0) return best;
    }
    const int firstSight = best;
    for (MovePicker picker(position, history, {}, {}, !inCheck); const Move move = picker.Next();) {
        alpha = std::max(alpha, best);
        const bool fallsShort = firstSight + CaptureGain(position.At(move.To())) + kCaptureMargin <= alpha;
        // In check, drops are tried only while best is still a mate value; one answer that holds
        // makes the rest unnecessary. Out of check, a capture that cannot come within the margin
        // of alpha is skipped unless it promotes.
        if (inCheck ? move.IsDrop() && !IsMateValue(best) : fallsShort && !move.Promotes()) continue;
        Position next = position;
        next.Play(move);
        best = std::max(best, -Quiesce(next, ply + 1, -beta, -alpha, pliesLeft - 1));
        if (best >= beta) break;
    }
    return best;
}

// Enters the position in the line. One return to a position counts as the repetition that it leads to.
std::optional<int> Search::RepetitionValue(const Position& position, int ply) {
    const int now = rootIndex + ply;
    visits[now] = Visit::Of(position);
    const int earliest = ply <= 2 ? 0 : std::max(0, now - kLongestCycleInTree);
    bool alwaysChecked = true, alwaysChecking = true;
    // Steps of two compare positions with the same side to move. If that side was in check at each
    // of them, the opponent is the one checking for ever, and the value is a win.
    for (int then = now - 2; then >= earliest; then -= 2) {
        alwaysChecked &= visits[then].inCheck;
        alwaysChecking &= visits[then + 1].inCheck;
        if (visits[then].key != position.Key()) continue;
        return alwaysChecked ? kPerpetualCheck : alwaysChecking ? -kPerpetualCheck : 0;
    }
    return std::nullopt;
}

SightCache::Sight Search::FirstSight(const Position& position) {
    std::optional<SightCache::Sight> sight = sights.Find(position.Key());
    if (!sight) {
        const Evaluator evaluator(position);
        sight = {evaluator.Value(), bool(evaluator.MatingDrop())};
        sights.Store(position.Key(), *sight);
    }
    // The noise is added after the cache, so that entries stay valid for another seed or level.
    return {sight->value + Noise(position), sight->matingDrop};
}

int Search::Noise(const Position& position) const {
    const int fraction = Scramble(position.Key() ^ limits.seed) & 255;
    // The key and seed fix the fraction, so a position keeps its value throughout a search. With
    // noise 20 the result runs from -20 to 19.
    return (fraction - 128) * limits.noise / 128;
}

bool Search::MayGoOn() {
    if (nodes++ % kNodesPerClockCheck == 0) {
        const auto elapsed = std::chrono::steady_clock::now() - started;
        // The budget nearer its end decides. Both limits have to be above zero, as they are
        // divisors.
        const int spent = std::max<int>(nodes * 100 / limits.nodes, elapsed * 100 / limits.time);
        percentSpent = std::min(spent, 100);
        // The first pass always ends, lest a move be played that was never looked at.
        aborted = stopRequested || (spent >= 100 && rootDepth > 1);
    }
    return !aborted;
}

}  // namespace Engine
