/*
 * Hands out moves in stages, so that a caller who stops early saves the later work. The given
 * first move comes before anything is generated, then forcing moves that lose no material, then
 * quiet moves mixed with the losing forcing ones. All stages share one buffer, in which everything
 * before `next` has been handed out.
 */
#include "engine/move_picker.h"

#include <algorithm>
#include <cstdlib>

#include "engine/evaluator.h"

namespace Engine {
namespace {

// Ranks. Those of other quiet moves stay within History::kLimit of 0, plus the bonuses.
constexpr int kForcingRank = 1 << 20;
// Above any other quiet move, which reaches at most 8192 + 1500 + 1000 = 10692.
constexpr int kKillerRank = 1 << 16;
constexpr int kLosingRank = 200;
constexpr int kCheckBonus = 1500;
constexpr int kPromotionBonus = 1000;
constexpr int kDropPenalty = 100;
constexpr int kVictimWeight = 8;

}  // namespace

void History::Reward(const Position& position, Move move, int bonus) {
    std::int16_t& score = scores[Index(position, move)];
    // The pull towards 0 grows with the score: a bonus of 800 lifts 4096 by 400 and 8192 by
    // nothing. Scores stay within kLimit as long as the bonus does.
    score += bonus - score * std::abs(bonus) / kLimit;
}

Move MovePicker::Next() {
    if (stage == Stage::First) {
        stage = Stage::GenerateForcing;
        if (first) return first;
    }
    while (const Move move = NextCandidate()) {
        // The first move turns up again among the generated ones and must not be given twice.
        if (move != first && position.KeepsKingSafe(move)) return move;
    }
    return {};
}

Move MovePicker::NextCandidate() {
    if (stage == Stage::GenerateForcing) {
        AddForcing();
        stage = Stage::Forcing;
    }
    if (stage == Stage::Forcing) {
        while (SelectBest() && next->rank >= kForcingRank) {
            if (ExchangeValue(position, next->move) >= 0) return next++->move;
            // Leaves `next` in place, so the move competes again in the last stage, just ahead of
            // quiet moves ranked 0.
            next->rank = kLosingRank;
        }
        if (forcingOnly) return {};
        AddQuiet();
        stage = Stage::Rest;
    }
    // Once quiet moves are skipped, the rest comes in buffer order, unsorted.
    if (!skipsQuiet) return SelectBest() ? next++->move : Move();
    while (next != moves.end()) {
        const Move move = next++->move;
        if (position.ChecksDirectly(move) || IsForcing(position, move)) return move;
    }
    return {};
}

void MovePicker::AddForcing() {
    Generate(position, Wanted::Forcing, moves);
    for (auto& [move, rank] : moves) {
        // The victim counts before the capturer: a rook taking a gold adds 8 * 1080 - 880 = 7760,
        // a pawn taking a silver 8 * 940 - 95 = 7425. Doubling kForcingRank keeps the subtraction
        // from sinking a move below it.
        rank = 2 * kForcingRank + CaptureGain(position.At(move.To())) * kVictimWeight -
               kWorth[KindOf(position.Mover(move))] + move.Promotes() * kPromotionBonus;
    }
}

void MovePicker::AddQuiet() {
    // Marks where the new moves start, so that the losing forcing moves before it keep their rank.
    RankedMove* quiet = moves.end();
    Generate(position, Wanted::Quiet, moves);
    for (; quiet != moves.end() && !skipsQuiet; ++quiet) {
        const Move move = quiet->move;
        // Killers are only compared with generated moves, so one that is impossible here is never
        // handed out.
        quiet->rank = move == killers[0]   ? kKillerRank + 1
                      : move == killers[1] ? kKillerRank
                                           : history.Of(position, move) - move.IsDrop() * kDropPenalty +
                                                 move.Promotes() * kPromotionBonus +
                                                 position.ChecksDirectly(move) * kCheckBonus;
    }
}

// One step of a selection sort, so the order is worked out only as far as moves are asked for.
bool MovePicker::SelectBest() {
    if (next == moves.end()) return false;
    RankedMove* best = next;
    int bestRank = best->rank;
    for (RankedMove* each = next + 1; each != moves.end(); ++each) {
        if (each->rank > bestRank) bestRank = (best = each)->rank;
    }
    std::swap(*next, *best);
    return true;
}

}  // namespace Engine
