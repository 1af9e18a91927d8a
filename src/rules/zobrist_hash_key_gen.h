#pragma once

#include <cstdint>

#include "rules/kyokumen.h"

// 64-bit keys of positions, the same in every run. Never changes once made, so any thread may use it.
class ZobristHashKeyGen {
public:
    static const ZobristHashKeyGen& Instance();

    // Side to move, board and hands: the key by which repetition is counted.
    std::uint64_t generateByFullState(const Kyokumen& kyokumen, int turn) const;
    // The hands and the nearest `danWidth` ranks as the side to move sees them, whichever side that is.
    std::uint64_t generate(const Kyokumen& kyokumen, int turn, int danWidth) const;

private:
    static constexpr int kMostInHand = 18;

    ZobristHashKeyGen() { InitSeeds(); }
    void InitSeeds();
    std::uint64_t xor128();

    std::uint64_t seeds_board[9][9][kKomaCodes];
    std::uint64_t seeds_turn[2];
    std::uint64_t seeds_hand[2][9][kMostInHand + 1];
    std::uint64_t _x = 123456789, _y = 362436069, _z = 521288629, _w = 88675123;
};
