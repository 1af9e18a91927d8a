#pragma once

#include <cstdint>

#include "engine/bitboard.h"

namespace Engine {

using Side = int;
inline constexpr Side kBlack = 0, kWhite = 1;

// clang-format off
enum Kind : std::uint8_t {
    None, Pawn, Lance, Knight, Silver, Gold, Bishop, Rook, King,
    Tokin, PromotedLance, PromotedKnight, PromotedSilver, Horse = 14, Dragon,
};
// clang-format on
inline constexpr int kKindCount = 16;
inline constexpr int kPromotion = Tokin - Pawn;

// A kind, plus 16 for White's.
using Piece = std::uint8_t;
inline constexpr int kPieceCount = 32;

constexpr Piece PieceOf(Side side, int kind) { return side * kKindCount + kind; }
constexpr Kind KindOf(Piece piece) { return Kind(piece % kKindCount); }
constexpr Side SideOf(Piece piece) { return piece / kKindCount; }
// What a captured piece becomes.
constexpr Kind HandKindOf(Piece piece) { return Kind(piece % kPromotion); }
constexpr bool CanPromote(Kind kind) { return kind < King && kind != Gold; }

// How many rows lie ahead of a piece of `side` that stands there.
constexpr int RowsAhead(Side side, Square square) {
    return side == kBlack ? RowOf(square) : 8 - RowOf(square);
}

// The default is no move.
class Move {
public:
    constexpr Move() = default;
    constexpr Move(Square from, Square to, bool promotes) : bits(promotes << 14 | from << 7 | to) {}
    static constexpr Move Drop(Kind kind, Square to) { return {kSquareCount + kind, to, false}; }

    constexpr Square From() const { return bits >> 7 & 127; }
    constexpr Square To() const { return bits & 127; }
    constexpr bool Promotes() const { return bits >> 14; }
    constexpr bool IsDrop() const { return From() > kSquareCount; }
    constexpr Kind Dropped() const { return Kind(From() - kSquareCount); }

    constexpr explicit operator bool() const { return bits != 0; }
    bool operator==(const Move&) const = default;

private:
    std::uint16_t bits = 0;
};

// Spreads any number over 64 bits, so that neighbouring inputs give unrelated results.
constexpr std::uint64_t Scramble(std::uint64_t bits) {
    for (int round = 0; round < 3; ++round) bits = (bits ^ bits >> 31) * 0x9e3779b97f4a7c15 + 1;
    return bits ^ bits >> 32;
}

}  // namespace Engine
