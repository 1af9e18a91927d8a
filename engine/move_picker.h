#pragma once

#include <array>

#include "engine/move_generator.h"

namespace Engine {

// How often each quiet move has lately refuted a line.
class History {
public:
    int Of(const Position& position, Move move) const { return scores[Index(position, move)]; }
    // A negative bonus is for a move that was tried in vain.
    void Reward(const Position& position, Move move, int bonus);
    void Clear() { scores.fill(0); }

    static constexpr int kLimit = 8192;

private:
    static int Index(const Position& position, Move move) {
        return (move.IsDrop() * kPieceCount + position.Mover(move)) * kSquareCount + move.To();
    }

    std::array<std::int16_t, 2 * kPieceCount * kSquareCount> scores{};
};

// Quiet moves that refuted the neighbouring lines.
using Killers = std::array<Move, 2>;

// Hands out a position's legal moves, the most promising first, generating no more of them than it must.
class MovePicker {
public:
    // `first` is a legal move or none. With `forcingOnly` it gives only forcing moves that lose no material.
    MovePicker(const Position& position, const History& history, Move first, Killers killers,
               bool forcingOnly)
        : position(position), history(history), first(first), killers(killers), forcingOnly(forcingOnly) {}

    // None after the last.
    Move Next();
    // From now on it leaves out the quiet moves that give no check.
    void SkipQuietMoves() { skipsQuiet = true; }

private:
    enum class Stage { First, GenerateForcing, Forcing, Rest };

    Move NextCandidate();
    void AddForcing();
    void AddQuiet();
    // Brings the best remaining move to the front; false when none is left.
    bool SelectBest();

    const Position& position;
    const History& history;
    const Move first;
    const Killers killers;
    const bool forcingOnly;
    bool skipsQuiet = false;
    Stage stage = Stage::First;
    MoveBuffer moves;
    RankedMove* next = moves.begin();
};

}  // namespace Engine
