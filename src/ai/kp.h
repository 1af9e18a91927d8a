#pragma once

#include <array>
#include <cstdint>

#include "rules/koma.h"

// The king-piece table: what a piece on a square is worth to the first player, beyond its material, given
// where that player's king stands. Turned about, the same table serves the second player.
namespace KP {

inline constexpr int komaNumKP = 21;
inline constexpr int masuNum = 81;

// By piece code, its kind in the table. Everything that moves like a gold is one kind; 0 is no piece.
inline constexpr std::array<int, kKomaCodes> komaDictionary{
    0, 1,  2,  3,  4,  5,  6,  7,  8,  5,  5,  5,  5,  5,  9,  10,  //
    0, 11, 12, 13, 14, 15, 16, 17, 18, 15, 15, 15, 15, 15, 19, 20};

using Table = std::array<std::int16_t, komaNumKP * masuNum * masuNum>;

// Squares are numbered by KyokumenUtil::Pos2Idx.
constexpr int Index(int kind, int kingSquare, int pieceSquare) {
    return (kind * masuNum + kingSquare) * masuNum + pieceSquare;
}

// The built-in values, generated on first use.
const Table& kp();

// With this table a player goes by material alone.
const Table& AllZero();

}  // namespace KP
