/*
 * Values a position as a signed sum of table entries, and trains those same entries. ForEachTerm
 * finds them: Value hands it a visitor that adds them up, Raise one that changes them.
 */
#include "ai/tools/layout_tables.h"

#include "rules/kyokumen_util.h"

namespace {

using namespace KyokumenUtil;

int KKPIndex(KOMAINF koma, Pos ownKing, Pos otherKing, Pos pos) {
    return KP::Index(KP::komaDictionary[koma], Pos2Idx(ownKing), Pos2Idx(otherKing)) * KP::masuNum +
           Pos2Idx(pos);
}

// Calls `visit` with each entry of the position's value and its sign there. The value and its training both
// go through here, so they cannot disagree.
void ForEachTerm(auto& tables, const Kyokumen& k, auto visit) {
    // Without both kings there is no index to form, so nothing is visited.
    const Pos ou = k.KingOf(0), eou = k.KingOf(1);
    if (!ou.OnBoard() || !eou.OnBoard()) return;
    for (Pos pos : kSquares) {
        const KOMAINF koma = k.At(pos);
        if (koma == EMPTY) continue;
        const Pos turned = ReversePos(pos);
        // Each piece counts twice in KP: as the first player sees it from their king, and with
        // board and owner turned round, as the second player does, with the opposite sign.
        visit(tables.KP[KP::Index(KP::komaDictionary[koma], Pos2Idx(ou), Pos2Idx(pos))], 1);
        visit(tables.KP[KP::Index(KP::komaDictionary[SwitchOwner(koma)], Pos2Idx(ReversePos(eou)),
                                  Pos2Idx(turned))],
              -1);
        if (PieceRules::IsSelf(koma)) {
            visit(tables.KKP[KKPIndex(koma, ou, eou, pos)], 1);
        } else {
            visit(
                tables.KKP[KKPIndex(PieceRules::defaultType[koma], ReversePos(eou), ReversePos(ou), turned)],
                -1);
        }
    }
}

}  // namespace

float LayoutTables::Value(const Kyokumen& k) const {
    float sum = 0;
    ForEachTerm(*this, k, [&](float entry, int sign) { sum += sign * entry; });
    return sum;
}

void LayoutTables::Raise(const Kyokumen& k, float amount) {
    // With an amount of 0.5, an entry of 2 becomes 2.5 where its sign is 1 and 1.5 where it is -1;
    // both raise the value.
    ForEachTerm(*this, k, [&](float& entry, int sign) { entry += sign * amount; });
}
