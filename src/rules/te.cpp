/*
 * Decodes a move from six characters and turns a move round for the other side. Decoding itself
 * checks nothing; the constructor tests the result and puts a zero move in place of one that
 * fails.
 */
#include "rules/te.h"

#include "rules/kyokumen_util.h"
#include "rules/rules_log.h"

Te::Te(std::string_view dataSource, int turn) {
    if (dataSource.size() >= kTextLength) *this = DecodeUnchecked(dataSource, turn);
    if (IsWellFormed()) return;
    RulesLog::Write("a2");
    *this = Te({}, {}, EFU, false);
    capure = EFU;
}

Te Te::DecodeUnchecked(std::string_view text, int turn) {
    const KOMAINF koma = KyokumenUtil::ConvertKomaInf(text.substr(4, 2), turn);
    return {KyokumenUtil::ConvertPos(text.substr(0, 2)), KyokumenUtil::ConvertPos(text.substr(2, 2)), koma,
            KyokumenUtil::IsPromoted(koma)};
}

bool Te::IsWellFormed() const {
    return (_from == Pos() || _from.OnBoard()) && _to.OnBoard() && KyokumenUtil::IsPiece(koma);
}

void Te::Reverse() {
    // A zero square marks a drop or a zero move, so it must stay zero.
    if (_from != Pos()) _from = KyokumenUtil::ReversePos(_from);
    if (_to != Pos()) _to = KyokumenUtil::ReversePos(_to);
    koma = KyokumenUtil::SwitchOwner(koma);
    capure = KyokumenUtil::SwitchOwner(capure);
}
