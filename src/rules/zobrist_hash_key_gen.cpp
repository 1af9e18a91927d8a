/*
 * Makes a position's key by XORing table numbers for its squares and its hands. One instance fills
 * the tables at first use from fixed seeds; later calls only read them.
 */
#include "rules/zobrist_hash_key_gen.h"

#include <algorithm>

#include "rules/kyokumen_util.h"

const ZobristHashKeyGen& ZobristHashKeyGen::Instance() {
    static const ZobristHashKeyGen instance;
    return instance;
}

std::uint64_t ZobristHashKeyGen::xor128() {
    std::uint64_t t = _x ^ (_x << 11);
    t ^= t >> 8;
    _x = _y;
    _y = _z;
    _z = _w;
    return _w ^= t ^ (_w >> 19);
}

void ZobristHashKeyGen::InitSeeds() {
    // The numbers are drawn in sequence, so reordering these fills changes the keys.
    const auto fill = [this](auto& seeds) { std::ranges::generate(seeds, [this] { return xor128(); }); };
    for (auto& rank : seeds_board) std::ranges::for_each(rank, fill);
    fill(seeds_turn);
    for (auto& side : seeds_hand) std::ranges::for_each(side, fill);
}

std::uint64_t ZobristHashKeyGen::generateByFullState(const Kyokumen& kyokumen, int turn) const {
    return seeds_turn[turn & 1] ^ generate(kyokumen, 0, 9);
}

std::uint64_t ZobristHashKeyGen::generate(const Kyokumen& kyokumen, int turn, int danWidth) const {
    const int mover = turn & 1;
    std::uint64_t key = 0;
    for (Pos pos : kSquares) {
        // Right only while kSquares runs in rising dan.
        if (pos.dan > danWidth) break;
        const KOMAINF koma = mover == 0
                                 ? kyokumen.At(pos)
                                 : KyokumenUtil::SwitchOwner(kyokumen.At(KyokumenUtil::ReversePos(pos)));
        key ^= seeds_board[pos.dan - 1][pos.suji - 1][koma];
    }
    for (int side : {0, 1}) {
        for (KOMAINF kind : kHandKinds) {
            // With mover 1, side 1 uses table 0, so the mover's hand is always under 0; the clamp
            // keeps the count inside the 19 entries.
            key ^= seeds_hand[side ^ mover][kind][std::clamp(kyokumen.Hand[side][kind], 0, kMostInHand)];
        }
    }
    return key;
}
