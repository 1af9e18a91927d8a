#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/kyokumen.h"

// The search engine's piece codes: the first player's are the board's, the second player's 128 higher.
// clang-format off
enum class EngineKoma : std::int16_t {
    EMPTY = 0,
    FU = 1, KY, KE, GI, KI, KA, HI, OU, TO, NY, NK, NG, UM = 14, RY,
    PROMOTED = 8,
    ENEMY = 128,
    EFU = 129, EKY, EKE, EGI, EKI, EKA, EHI, EOU, ETO, ENY, ENK, ENG, EUM = 142, ERY,
};
// clang-format on

// Conversions between the notations for squares and pieces.
namespace KyokumenUtil {

constexpr int File(Pos pos) { return 10 - pos.suji; }
constexpr int Rank(Pos pos) { return 10 - pos.dan; }

// From file `x` and rank `y`; (0, 0) stays the origin of a drop.
constexpr Pos ConvertPos(int x, int y) { return x == 0 && y == 0 ? Pos() : Pos(10 - y, 10 - x); }
// From two digits, which are not checked. Throws std::out_of_range for a shorter text.
constexpr Pos ConvertPos(std::string_view posStr) {
    return ConvertPos(posStr.at(0) - '0', posStr.at(1) - '0');
}
// The file and rank digits; "00" for the origin of a drop.
std::string PosText(Pos pos);

constexpr Pos ReversePos(Pos p) { return {10 - p.dan, 10 - p.suji}; }

// 0 to 80, in scan order.
constexpr int Pos2Idx(int dan, int suji) { return suji + 9 * dan - 10; }
constexpr int Pos2Idx(Pos pos) { return Pos2Idx(pos.dan, pos.suji); }

constexpr bool IsPiece(KOMAINF koma) {
    return koma > EMPTY && koma < kKomaCodes && koma != ENEMY && WithoutOwner(koma) != KI + PROMOTED;
}
constexpr bool IsPromoted(KOMAINF komaInf) { return komaInf > EMPTY && WithoutOwner(komaInf) > OU; }
constexpr KOMAINF SwitchOwner(KOMAINF komaInf) {
    return komaInf == EMPTY || komaInf == OUT_BD ? komaInf : KOMAINF(komaInf ^ ENEMY);
}

// Whatever is no piece becomes EMPTY.
EngineKoma ConvertKomaInf(KOMAINF koma);
KOMAINF ConvertKomaInf(EngineKoma mKoma);
// From a two-letter name, for the side that moves at ply `turn`. An unknown name gives EMPTY or ENEMY.
KOMAINF ConvertKomaInf(std::string_view komaStr, int turn);
// The two-letter name, whoever owns the piece; "--" for what is no piece.
std::string CsaName(KOMAINF koma);
// The name of the KOMAINF value, such as "EFU".
std::string EnumName(KOMAINF koma);

// The first square in scan order that holds the code; (0, 0) when none does.
Pos FindKoma(KOMAINF komaInf, const Kyokumen& k);

int CalculateDistance(Pos p1, Pos p2);

// One step from `from` along the rank, file or diagonal on which `to` lies.
constexpr Direction StepTowards(Pos from, Pos to) {
    return {(to.dan > from.dan) - (to.dan < from.dan), (to.suji > from.suji) - (to.suji < from.suji)};
}

// Whether the piece acts along the displacement `dir`, if nothing stands in between.
bool IsLegalDirection(Pos dir, KOMAINF koma);

}  // namespace KyokumenUtil
