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

// Further to the right as the owner of the moving piece sees the board.
int Rightness(const Te& te, Pos square) { return OwnerOf(te.koma) == 0 ? square.suji : -square.suji; }

// Forwards, sideways or backwards, as the owner sees it.
const char* Motion(const Te& te) {
    const int forward = Travel(te).dan;
    return forward > 0 ? "上" : forward < 0 ? "引" : "寄";
}

// The marks that tell which of several like pieces goes to the square, as readers of records expect them:
// the way the piece moves when that alone tells, else where it stands among those that move alike ("直" for
// one that steps straight forwards, except a dragon or a horse), with the way it moves when that is needed
// too.
std::string DistinguishingMark(const Te& te, std::span<const Te> legalMoves) {
    if (te.IsDrop()) return "";
    std::vector<Te> rivals;
    for (const Te& other : legalMoves) {
        const bool rival =
            other.koma == te.koma && other._to == te._to && other._from != te._from && !other.IsDrop();
        if (rival && std::ranges::none_of(rivals, [&](const Te& r) { return r._from == other._from; }))
            rivals.push_back(other);
    }
    if (rivals.empty()) return "";

    const std::string motion = Motion(te);
    std::vector<Te> alike;
    std::ranges::copy_if(rivals, std::back_inserter(alike), [&](const Te& r) { return Motion(r) == motion; });
    if (alike.empty()) return motion;

    const KOMAINF piece = WithoutOwner(te.koma);
    const Pos travel = Travel(te);
    if (piece != RY && piece != UM && travel.dan >= 1 && travel.suji == 0) return "直";

    const int place = Rightness(te, te._from);
    const auto beyond = [&](const std::vector<Te>& others, int sign) {
        return std::ranges::all_of(others,
                                   [&](const Te& r) { return sign * (place - Rightness(te, r._from)) > 0; });
    };
    const int sign = beyond(alike, 1) ? 1 : beyond(alike, -1) ? -1 : 0;
    // Only a piece that steps straight forwards stands between two that move as it does.
    if (sign == 0) return motion;
    const std::string side = sign > 0 ? "右" : "左";
    return beyond(rivals, sign) ? side : side + motion;
}

std::string BaseName(KOMAINF koma) { return Kyokumen::komaGameStr[PieceRules::defaultType[koma]]; }

std::string PieceName(KOMAINF koma) {
    const KOMAINF piece = WithoutOwner(koma);
    return piece >= NY && piece <= NG ? "成" + BaseName(koma) : Kyokumen::komaGameStr[koma];
}

// Move lines of a record file name the dragon in full and either king 玉, as every reader of the format takes
// them; the one-character names stay for the board and the game's own move list.
std::string RecordName(KOMAINF koma) {
    switch (WithoutOwner(koma)) {
        case RY: return "龍";
        case OU: return "玉";
        default: return PieceName(koma);
    }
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
    return square + (promotes ? BaseName(koma) : RecordName(koma)) + Suffix(*this, promotes);
}

std::string Te::Zenkaku(int num) {
    static constexpr std::array kDigits{"１", "２", "３", "４", "５", "６", "７", "８", "９"};
    return num >= 1 && num <= 9 ? kDigits[num - 1] : "";
}
