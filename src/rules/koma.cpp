/*
 * Builds the movement tables that canGo and canJump read, one bit per index of PieceRules::Direct.
 * Only the first player's rows are written out; the second player's are derived from them at
 * compile time.
 */
#include "rules/koma.h"

namespace {

constexpr DirectionSet Set(std::initializer_list<int> directions) {
    DirectionSet set = 0;
    for (int direction : directions) set |= 1 << direction;
    return set;
}

constexpr DirectionSet kForward = Set({4});
constexpr DirectionSet kKnight = Set({8, 9});
constexpr DirectionSet kDiagonal = Set({1, 3, 5, 7});
constexpr DirectionSet kStraight = Set({0, 2, 4, 6});
constexpr DirectionSet kSilver = kDiagonal | kForward;
constexpr DirectionSet kGold = kStraight | Set({3, 5});
constexpr DirectionSet kAround = kDiagonal | kStraight;

// Completes the first player's half of a table: the second player's pieces move the opposite ways.
constexpr std::array<DirectionSet, kKomaCodes> ForBothSides(std::array<DirectionSet, kKomaCodes> table) {
    for (int koma = FU; koma <= RY; ++koma) {
        for (int direction = 0; direction < std::ssize(PieceRules::Direct); ++direction) {
            // A first-player pawn, code 1, has bit 4, {1, 0}; opposite[4] is 0, so code 17 gets
            // bit 0, {-1, 0}.
            if (table[koma] >> direction & 1) table[koma + ENEMY] |= 1 << PieceRules::opposite[direction];
        }
    }
    return table;
}

}  // namespace

constinit const std::array<DirectionSet, kKomaCodes> PieceRules::steps =
    ForBothSides({0, kForward, kForward, kKnight, kSilver, kGold, kDiagonal, kStraight,  //
                  kAround, kGold, kGold, kGold, kGold, 0, kAround, kAround});

// A promoted bishop steps all round but slides only diagonally, so its straight moves end after
// one square.
constinit const std::array<DirectionSet, kKomaCodes> PieceRules::slides =
    ForBothSides({0, 0, kForward, 0, 0, 0, kDiagonal, kStraight,  //
                  0, 0, 0, 0, 0, 0, kDiagonal, kStraight});
