#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "rules/pos.h"

// What a cell of the board holds. Promotion adds PROMOTED, and the second player's pieces add ENEMY.
// clang-format off
enum KOMAINF : std::int32_t {
    EMPTY = 0,
    FU = 1, KY, KE, GI, KI, KA, HI, OU, TO, NY, NK, NG, UM = 14, RY,
    PROMOTED = 8,
    ENEMY = 16,
    EFU = 17, EKY, EKE, EGI, EKI, EKA, EHI, EOU, ETO, ENY, ENK, ENG, EUM = 30, ERY,
    OUT_BD = 64,
};
// clang-format on

inline constexpr int kKomaCodes = 32;

// The kinds that can be held and dropped, in the order of every list of them.
inline constexpr std::array kHandKinds{FU, KY, KE, GI, KI, KA, HI};

// The side that owns a piece: 0 the first player, 1 the second.
constexpr int OwnerOf(KOMAINF koma) { return koma > ENEMY; }

// The first player's code for the same piece; promotion is kept.
constexpr KOMAINF WithoutOwner(KOMAINF koma) { return KOMAINF(koma & (ENEMY - 1)); }

// The code of `side` for a piece given by the first player's code.
constexpr KOMAINF WithOwner(int side, KOMAINF koma) { return KOMAINF(side % 2 == 1 ? koma + ENEMY : koma); }

// A set of directions, one bit for each index of PieceRules::Direct.
using DirectionSet = std::uint16_t;

// How the pieces move and whose they are. GameProgram offers all of it under its own name.
struct PieceRules {
    // Directions below this index are lines, in order round the square; the rest are knight's jumps.
    static constexpr int kLines = 8;
    // clang-format off
    static constexpr std::array<Direction, 12> Direct{{
        {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1},
        {2, 1}, {2, -1}, {-2, 1}, {-2, -1}}};
    // clang-format on

    // The index of the opposite direction.
    static constexpr std::array<int, 12> opposite{4, 5, 6, 7, 0, 1, 2, 3, 11, 10, 9, 8};

    // By piece code, the directions in which it steps, and those in which it slides on from there.
    static const std::array<DirectionSet, kKomaCodes> steps;
    static const std::array<DirectionSet, kKomaCodes> slides;
    static bool canGo(int direction, KOMAINF koma) { return steps[koma] >> direction & 1; }
    static bool canJump(int direction, KOMAINF koma) { return slides[koma] >> direction & 1; }

    // By piece code, its kind without owner and promotion.
    static constexpr std::array<KOMAINF, kKomaCodes> defaultType{
        EMPTY, FU, KY, KE, GI, KI, KA, HI, OU, FU, KY, KE, GI, KI, KA, HI,  //
        EMPTY, FU, KY, KE, GI, KI, KA, HI, OU, FU, KY, KE, GI, KI, KA, HI};

    static constexpr std::array<bool, kKomaCodes + 1> PromateAble = [] {
        std::array<bool, kKomaCodes + 1> able{};
        for (KOMAINF koma : {FU, KY, KE, GI, KA, HI}) able[koma] = able[koma + ENEMY] = true;
        return able;
    }();

    // The border counts as the second player's: test for OUT_BD first where it can occur.
    static constexpr bool IsSelf(KOMAINF koma) { return koma > EMPTY && koma < ENEMY; }
    static constexpr bool IsEnemy(KOMAINF koma) { return koma > ENEMY; }
    static constexpr bool IsSelf(int sengo, KOMAINF koma) {
        return sengo == 0 ? IsSelf(koma) : IsEnemy(koma);
    }
    static constexpr bool IsEnemy(int sengo, KOMAINF koma) {
        return sengo == 0 ? IsEnemy(koma) : IsSelf(koma);
    }
    static constexpr bool EqualForce(KOMAINF a, KOMAINF b) {
        return (a < ENEMY && b < ENEMY) || (a > ENEMY && b > ENEMY);
    }
};
