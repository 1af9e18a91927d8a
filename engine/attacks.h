#pragma once

#include "engine/pieces.h"

namespace Engine {

// Those that lead to lower squares come first, and opposite ones add up to 7.
enum Line { UpLeft, Up, UpRight, Left, Right, DownLeft, Down, DownRight, kLineCount };

struct AttackTables {
    // From a square to the edge, without the square itself.
    Bitboard rays[kLineCount][kSquareCount];
    // Where a piece goes in one step, sliding aside, and all that it reaches on an empty board.
    Bitboard steps[kPieceCount][kSquareCount];
    Bitboard reach[kPieceCount][kSquareCount];
    // The line from one square to another; kLineCount when they share none.
    std::uint8_t lines[kSquareCount][kSquareCount];
    Bitboard columns[9];
    // The 0 to 3 rows that are farthest for a side.
    Bitboard farRows[2][4];
};
extern const AttackTables kTables;

// Up to and including the first occupied square.
template <Line line>
Bitboard Slide(Square from, Bitboard occupied) {
    const Bitboard ray = kTables.rays[line][from];
    // The corner at which the scan ends has no ray of its own, so it stands in for a missing blocker.
    const Bitboard blockers = (ray & occupied) | Bitboard::Of(line < Right ? 0 : kSquareCount - 1);
    return ray ^ kTables.rays[line][line < Right ? blockers.Last() : blockers.First()];
}

inline Bitboard LanceAttacks(Side side, Square from, Bitboard occupied) {
    return side == kBlack ? Slide<Up>(from, occupied) : Slide<Down>(from, occupied);
}

inline Bitboard BishopAttacks(Square from, Bitboard occupied) {
    return Slide<UpLeft>(from, occupied) | Slide<UpRight>(from, occupied) | Slide<DownLeft>(from, occupied) |
           Slide<DownRight>(from, occupied);
}

inline Bitboard RookAttacks(Square from, Bitboard occupied) {
    return Slide<Up>(from, occupied) | Slide<Left>(from, occupied) | Slide<Right>(from, occupied) |
           Slide<Down>(from, occupied);
}

inline Bitboard Attacks(Piece piece, Square from, Bitboard occupied) {
    const Bitboard steps = kTables.steps[piece][from];
    switch (KindOf(piece)) {
        case Lance: return LanceAttacks(SideOf(piece), from, occupied);
        case Bishop:
        case Horse: return steps | BishopAttacks(from, occupied);
        case Rook:
        case Dragon: return steps | RookAttacks(from, occupied);
        default: return steps;
    }
}

inline Bitboard Neighbours(Square square) { return kTables.steps[King][square]; }

// Empty unless they share a line.
inline Bitboard Between(Square a, Square b) {
    const int line = kTables.lines[a][b];
    return line == kLineCount ? Bitboard() : kTables.rays[line][a] & kTables.rays[DownRight - line][b];
}

inline bool Reaches(Piece piece, Square from, Square to, Bitboard occupied) {
    return kTables.reach[piece][from].Has(to) && !(Between(from, to) & occupied);
}

}  // namespace Engine
