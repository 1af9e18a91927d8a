#pragma once

#include <climits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/kyokumen.h"

// The packed move string, in which every list of moves is stored and sent: six characters a move, as in
// "7776FU3334FU", with the sides alternating from the first player. Standard C++ only.
namespace PackedKifu {

std::string KifuToString(std::span<const Te> kifu);

// The moves that a text holds by its length: what a stored count of plies that does not read stands for.
inline int PliesOf(std::string_view data) { return int(std::min<std::size_t>(data.size() / 6, INT_MAX)); }

// Decodes without checking, so only for text that the game itself made; each move names the piece after the
// move. Understands the "PROMOTED" that earlier versions wrote for the king. Throws std::out_of_range when
// the last move is incomplete.
std::vector<Te> StringToKifu(std::string_view data);

// A text replayed by the rules. With an error, the rest describes the game up to the faulty move.
struct Replay {
    std::vector<Te> moves;  // as Kyokumen::Normalize gives them: fit for Move, Back and comparing
    Kyokumen kyokumen;      // after the last of them
    int sengo = 0;          // to move there
    std::string error;      // for the log; empty when every move was legal

    explicit operator bool() const { return error.empty(); }
};

// The way in for text from the server, a peer or the store. Never throws.
Replay Validate(std::string_view data, int teai = Kyokumen::TEAI_0_HIRATE);
// The same for moves that go on from a position, the first of them by `sengo`.
Replay Validate(std::string_view data, const Kyokumen& start, int sengo);

}  // namespace PackedKifu

// The codec for text that never held the "PROMOTED" of earlier versions.
namespace KifuUtility {

using PackedKifu::KifuToString;
std::vector<Te> StringToKifu(std::string_view data);

}  // namespace KifuUtility
