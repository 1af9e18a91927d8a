/*
 * Translates pieces between board codes, engine codes and names, and answers questions about
 * squares and reach. The piece code without its owner is the index into kCsaNames, so one table
 * serves both reading and writing names. kReaches is computed at compile time from
 * PieceRules::Direct and lets IsLegalDirection replace a walk over the board with one lookup.
 */
#include "rules/kyokumen_util.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::array<std::string_view, ENEMY> kCsaNames{"",   "FU", "KY", "KE", "GI", "KI", "KA", "HI",
                                                        "OU", "TO", "NY", "NK", "NG", "",   "UM", "RY"};
constexpr int kEngineEnemy = static_cast<int>(EngineKoma::ENEMY);

// What a piece needs to cover a displacement: one of the two sets holds the direction, or neither does.
struct Reach {
    DirectionSet step = 0;
    DirectionSet slide = 0;
};

constexpr int kLongest = 8;
// Displacements are shifted by kLongest to make indices from 0 to 16: (3, -3) is found at [11][5].
// Length 1 fills `step`, lengths 2 to 8 fill `slide`, and directions from kLines on get no slide.
constexpr auto kReaches = [] {
    std::array<std::array<Reach, 2 * kLongest + 1>, 2 * kLongest + 1> reaches{};
    for (int index = 0; index < std::ssize(PieceRules::Direct); ++index) {
        const Direction d = PieceRules::Direct[index];
        reaches[kLongest + d.dan][kLongest + d.suji].step = 1 << index;
        for (int length = 2; index < PieceRules::kLines && length <= kLongest; ++length) {
            reaches[kLongest + length * d.dan][kLongest + length * d.suji].slide = 1 << index;
        }
    }
    return reaches;
}();

}  // namespace

std::string KyokumenUtil::PosText(Pos pos) {
    if (pos == Pos()) return "00";
    return {static_cast<char>('0' + File(pos)), static_cast<char>('0' + Rank(pos))};
}

EngineKoma KyokumenUtil::ConvertKomaInf(KOMAINF koma) {
    // Engine codes add 128 for the second player, so EFU becomes 1 + 128 = 129.
    return IsPiece(koma) ? EngineKoma(WithoutOwner(koma) + OwnerOf(koma) * kEngineEnemy) : EngineKoma::EMPTY;
}

KOMAINF KyokumenUtil::ConvertKomaInf(EngineKoma mKoma) {
    const int side = mKoma > EngineKoma::ENEMY;
    const auto piece = KOMAINF(static_cast<int>(mKoma) - side * kEngineEnemy);
    // The upper bound rejects engine codes between the two sides' ranges: 17 would otherwise pass
    // as a piece that already has an owner.
    return piece < ENEMY && IsPiece(piece) ? WithOwner(side, piece) : EMPTY;
}

KOMAINF KyokumenUtil::ConvertKomaInf(std::string_view komaStr, int turn) {
    const auto name = std::ranges::find(kCsaNames, komaStr);
    return WithOwner(turn, name == kCsaNames.end() ? EMPTY : KOMAINF(name - kCsaNames.begin()));
}

std::string KyokumenUtil::CsaName(KOMAINF koma) {
    return std::string(IsPiece(koma) ? kCsaNames[WithoutOwner(koma)] : "--");
}

std::string KyokumenUtil::EnumName(KOMAINF koma) {
    if (IsPiece(koma)) return OwnerOf(koma) == 0 ? CsaName(koma) : 'E' + CsaName(koma);
    switch (koma) {
        case EMPTY: return "EMPTY";
        case ENEMY: return "ENEMY";
        case OUT_BD: return "OUT_BD";
        default: return std::to_string(koma);
    }
}

Pos KyokumenUtil::FindKoma(KOMAINF komaInf, const Kyokumen& k) {
    const auto found = std::ranges::find(kSquares, komaInf, [&](Pos pos) { return k.At(pos); });
    return found == kSquares.end() ? Pos() : *found;
}

int KyokumenUtil::CalculateDistance(Pos p1, Pos p2) {
    // A diagonal step counts as 2.
    return std::abs(p1.dan - p2.dan) + std::abs(p1.suji - p2.suji);
}

bool KyokumenUtil::IsLegalDirection(Pos dir, KOMAINF koma) {
    // Keeps the table indices in range; a difference that involves the (0, 0) position can be 9
    // long.
    if (std::abs(dir.dan) > kLongest || std::abs(dir.suji) > kLongest) return false;
    const Reach reach = kReaches[kLongest + dir.dan][kLongest + dir.suji];
    return (PieceRules::steps[koma] & reach.step) || (PieceRules::slides[koma] & reach.slide);
}
