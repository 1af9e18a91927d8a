#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "rules/kyokumen.h"

// What the readers throw for text that they cannot read.
struct SfenError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Positions as SFEN text and moves in USI notation.
namespace SfenUtil {

// By piece code; upper case is the first player.
inline constexpr std::array<std::string_view, kKomaCodes + 1> komainfSfen{
    "", "P", "L", "N", "S", "G", "B", "R", "K", "+P", "+L", "+N", "+S", "", "+B", "+R",  //
    "", "p", "l", "n", "s", "g", "b", "r", "k", "+p", "+l", "+n", "+s", "", "+b", "+r", ""};

// The rank of a letter "a" to "i"; 0 for any other.
constexpr int danStringSfen(char letter) { return letter >= 'a' && letter <= 'i' ? letter - 'a' + 1 : 0; }

// The opening book's key: no move number, and the hands from pawn to rook.
std::string Kyokumen2Sfen(const Kyokumen& kyokumen, int sengo);
std::string Board2Sfen(const Kyokumen::BoardCells& board);
std::string Hand2Sfen(const Kyokumen::HandCounts& hand);

// A move number is ignored.
Kyokumen Sfen2Kyokumen(std::string_view sfen, int& sengo);
// Squares that the text does not reach keep the pieces of the even start position.
Kyokumen::BoardCells Sfen2Board(std::string_view board);
Kyokumen::HandCounts Sfen2Hand(std::string_view hand);

// Reads a move such as "7g7f", "8h2b+" or "P*5e". It need not be legal.
Te SfenTe(const Kyokumen& kyokumen, std::string_view sfen, int sengo);
// The first two moves of a book line, both read against the same position and side.
std::array<Te, 2> Sfen2Te(const Kyokumen& kyokumen, std::string_view sfenTeString, int sengo);
// The text that SfenTe reads.
std::string TeUsi(const Te& te);
// The book converter's form, with digits for ranks: "7776", "FU*55".
std::string TeSfen(const Te& te);

}  // namespace SfenUtil
