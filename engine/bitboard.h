#pragma once

#include <bit>
#include <cstdint>

namespace Engine {

// Squares count row by row, from the top left as Black sees the board. Black moves towards row 0.
using Square = int;
inline constexpr int kSquareCount = 81;

constexpr int RowOf(Square square) { return square / 9; }
constexpr int ColumnOf(Square square) { return square % 9; }
constexpr bool OnBoard(int row, int column) { return row >= 0 && row < 9 && column >= 0 && column < 9; }
constexpr Square SquareAt(int row, int column) { return row * 9 + column; }

// A set of squares; a range-based loop visits them in order.
struct Bitboard {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    static constexpr Bitboard Of(Square square) {
        return {std::uint64_t(square < 64) << (square & 63), std::uint64_t(square >= 64) << (square & 63)};
    }
    static constexpr Bitboard All() { return {~0ull, (1ull << (kSquareCount - 64)) - 1}; }

    constexpr explicit operator bool() const { return low | high; }
    constexpr bool Has(Square square) const { return (square < 64 ? low : high) >> (square & 63) & 1; }
    // Of a set that is not empty.
    constexpr Square First() const { return low ? std::countr_zero(low) : 64 + std::countr_zero(high); }
    constexpr Square Last() const { return high ? 127 - std::countl_zero(high) : 63 - std::countl_zero(low); }
    // By halving, since std::popcount is a library call unless the build assumes a recent processor.
    constexpr int Count() const {
        const auto nibbles = [](std::uint64_t bits) {
            bits -= bits >> 1 & 0x5555555555555555;
            return (bits & 0x3333333333333333) + (bits >> 2 & 0x3333333333333333);
        };
        const std::uint64_t sum = nibbles(low) + nibbles(high);
        return ((sum & 0x0f0f0f0f0f0f0f0f) + (sum >> 4 & 0x0f0f0f0f0f0f0f0f)) * 0x0101010101010101 >> 56;
    }

    constexpr Bitboard operator&(Bitboard other) const { return {low & other.low, high & other.high}; }
    constexpr Bitboard operator|(Bitboard other) const { return {low | other.low, high | other.high}; }
    constexpr Bitboard operator^(Bitboard other) const { return {low ^ other.low, high ^ other.high}; }
    // Without the other's squares.
    constexpr Bitboard operator-(Bitboard other) const { return {low & ~other.low, high & ~other.high}; }
    constexpr void operator|=(Bitboard other) { *this = *this | other; }
    constexpr void operator^=(Bitboard other) { *this = *this ^ other; }
    constexpr void operator-=(Bitboard other) { *this = *this - other; }
    bool operator==(const Bitboard&) const = default;

    // It is its own iterator.
    constexpr Bitboard begin() const { return *this; }
    constexpr Bitboard end() const { return {}; }
    constexpr Square operator*() const { return First(); }
    constexpr void operator++() {
        if (low) {
            low &= low - 1;
        } else {
            high &= high - 1;
        }
    }
};

}  // namespace Engine
