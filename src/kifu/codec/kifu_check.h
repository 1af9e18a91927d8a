#pragma once

#include <span>
#include <string>

#include "rules/kyokumen.h"

// The developers' rough check of a move list: ownership, hands and occupied squares, but not how pieces
// move. PackedKifu::Validate applies the whole rules.
namespace KifuCheck {

enum Code {
    Possible = 0,
    NotMoversPiece = 1,
    NotInHand = 2,
    DropBlocked = 3,
    NotOnOrigin = 4,
    DestinationBlocked = 5,
};

// A square off the board holds nothing to move and takes no piece.
Code PossibleCheck(const Kyokumen& kyokumen, const Te& te, int sengo);

// Replays from the current start layout. Empty when all moves pass, else as in "error2/turn15".
std::string AllPossibleCheck(std::span<const Te> kifu);

}  // namespace KifuCheck
