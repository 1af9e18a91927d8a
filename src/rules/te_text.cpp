// The text forms of a move.

#include <algorithm>
#include <vector>

#include "rules/game_program.h"
#include "rules/kyokumen_util.h"

namespace {

constexpr const char* kNoMoveText = "合法な指し手がありません";

// A displacement as the owner of the moving piece sees it: dan grows forwards, suji to the right.
Pos AsOwnerSees(const Te& te, Pos displacement) {
    return OwnerOf(te.koma) == 0 ? displacement : Pos() - displacement;
}

Pos Travel(const Te& te) { return AsOwnerSees(te, te._to - te._from); }

// Tells two pieces apart only when they start from the same rank.
std::string SideMark(const Te& te, const Te& rival) {
    if (te._from.dan != rival._from.dan) return "";
    return AsOwnerSees(te, te._from - rival._from).suji >= 1 ? "右" : "左";
}

// The mark that says which of several like pieces goes to the square.
std::string DistinguishingMark(const Te& te, std::span<const Te> legalMoves) {
    std::vector<Te> rivals;
    std::ranges::copy_if(legalMoves, std::back_inserter(rivals), [&](const Te& other) {
        return other.koma == te.koma && other._to == te._to && other._from != te._from;
    });
    if (rivals.empty() || te.IsDrop()) return "";

    const KOMAINF kind = PieceRules::defaultType[te.koma];
    if (kind == HI || kind == KA) return SideMark(te, rivals.front());
    const Pos travel = Travel(te);
    if (travel.dan >= 1 && travel.suji == 0) return "直";
    if (rivals.size() == 1) return SideMark(te, rivals.front());

    const auto anyRivalShares = [&](int Pos::*axis) {
        return std::ranges::any_of(rivals,
                                   [&](const Te& rival) { return Travel(rival).*axis == travel.*axis; });
    };
    if (anyRivalShares(&Pos::suji) && !anyRivalShares(&Pos::dan)) return "";
    return travel.suji <= 0 ? "右" : "左";
}

std::string BaseName(KOMAINF koma) { return Kyokumen::komaGameStr[PieceRules::defaultType[koma]]; }

std::string PieceName(KOMAINF koma) {
    const KOMAINF piece = WithoutOwner(koma);
    return piece >= NY && piece <= NG ? "成" + BaseName(koma) : Kyokumen::komaGameStr[koma];
}

std::string Suffix(const Te& te, bool promotes) { return te.IsDrop() ? "打" : promotes ? "成" : ""; }

}  // namespace

std::string Te::PrintData() const {
    return KyokumenUtil::PosText(_from) + KyokumenUtil::PosText(_to) + KyokumenUtil::CsaName(KomaAfterMove());
}

std::string Te::Print(int sengo, std::span<const Te> legalMoves, Pos lastTo) const {
    if (!IsWellFormed()) return kNoMoveText;
    // A promoted pawn, lance or knight carries the flag whenever it reaches the last ranks.
    const bool promotedMinor = WithoutOwner(koma) >= TO && WithoutOwner(koma) <= NG;
    return (sengo == 0 ? "▲" : "<color=#000000ff>▲</color>") +
           (_to == lastTo ? "同" : KyokumenUtil::PosText(_to)) + PieceName(koma) +
           DistinguishingMark(*this, legalMoves) + Suffix(*this, promote && !promotedMinor);
}

std::string Te::PrintOnly(Pos lastTo, bool promoted) const {
    if (!IsWellFormed()) return kNoMoveText;
    const bool promotes = promoted && WithoutOwner(koma) != OU;
    const std::string square =
        _to == lastTo ? "同　"
                      : Zenkaku(KyokumenUtil::File(_to)) + GameProgram::danStrings[KyokumenUtil::Rank(_to)];
    return square + (promotes ? BaseName(koma) : PieceName(koma)) + Suffix(*this, promotes);
}

std::string Te::Zenkaku(int num) {
    static constexpr std::array kDigits{"１", "２", "３", "４", "５", "６", "７", "８", "９"};
    return num >= 1 && num <= 9 ? kDigits[num - 1] : "";
}
