// Legal moves and checks.

#include <algorithm>
#include <bit>

#include "rules/kyokumen.h"
#include "rules/kyokumen_util.h"

namespace {

// Finds legal moves without playing each one: a Generator looks outwards from its own king,
// records pinned pieces and up to two checkers, and then adds moves that fit those findings.
// Without a check it adds board moves and drops; one check leaves king moves, captures of the
// checker and blocks; two leave king moves alone. FindAttacker is the walk shared by the check
// tests, the king moves and GetOute. Trial moves, for pawn-drop mate and in MakeOute, are played
// on a copy of the position.
constexpr int kZoneDepth = 3;

// The cast folds both bounds into one comparison: EMPTY lies below FU, so its difference wraps to
// a huge unsigned number and fails just like a code that is too high.
constexpr bool Owns(int sengo, KOMAINF koma) {
    return static_cast<unsigned>(koma - (sengo == 0 ? FU : EFU)) <= RY - FU;
}

// How many ranks lie ahead of a piece of that side.
constexpr int RanksAhead(int sengo, int dan) { return sengo == 0 ? 9 - dan : dan - 1; }

// How many ranks a kind needs ahead of it if it is ever to move again.
constexpr int RanksNeeded(KOMAINF kind) { return kind == KE ? 2 : kind == FU || kind == KY ? 1 : 0; }

constexpr Direction Forward(int sengo) { return {sengo == 0 ? 1 : -1, 0}; }

// Walks outwards from `target` and calls `found` with the square of each piece that attacks it for the side
// opposing `teban`, until `found` returns true. The square `vacated` counts as empty.
template <typename Found>
bool FindAttacker(const Kyokumen& k, int teban, Pos target, Pos vacated, Found found) {
    const int attacker = 1 - teban;
    for (int line = 0; line < PieceRules::kLines; ++line) {
        const Direction outwards = -PieceRules::Direct[line];
        const Pos next = target + outwards;
        // The walk ends at the first piece or at the border. OnBoard() matters for the default
        // `vacated` of (0, 0): the diagonal from (1, 1) reaches that very square and would
        // otherwise run on past the border.
        Pos pos = next;
        while (k.At(pos) == EMPTY || (pos == vacated && pos.OnBoard())) pos = pos + outwards;
        const KOMAINF koma = k.At(pos);
        if (!Owns(attacker, koma)) continue;
        // An adjacent piece needs a step in this direction, a more distant one a slide.
        const bool reaches = pos == next ? PieceRules::canGo(line, koma) : PieceRules::canJump(line, koma);
        if (reaches && found(pos)) return true;
    }
    // Knights jump, so their squares are looked up directly: for attacker 0, a target on dan 5 is
    // attacked from dan 3, one suji to either side.
    for (int side : {-1, 1}) {
        const Pos pos(target.dan - 2 * Forward(attacker).dan, target.suji + side);
        if (pos.OnBoard() && k.At(pos) == WithOwner(attacker, KE) && found(pos)) return true;
    }
    return false;
}

bool IsAttacked(const Kyokumen& k, int teban, Pos target, Pos vacated = {}) {
    return FindAttacker(k, teban, target, vacated, [](Pos) { return true; });
}

// Takes the position by value because the pawn is played on it. With the king directly ahead of
// the pawn there is no square to block, so the search for a reply tries no drops and does not come
// back here.
bool IsPawnDropMate(Kyokumen k, int sengo, Pos to) {
    k.Move(sengo, Te({}, to, WithOwner(sengo, FU), false));
    return !k.HasLegalMove(1 - sengo);
}

// Whether a piece that is in hand may be dropped on a square that is empty.
inline bool MayDrop(const Kyokumen& k, int sengo, KOMAINF kind, Pos to, Pos enemyKing) {
    if (RanksAhead(sengo, to.dan) < RanksNeeded(kind)) return false;
    if (kind != FU) return true;
    // The mate test copies the position and searches for replies, so it comes last and runs just
    // for a pawn directly in front of the king.
    return k.GetKomaCountFromType(to.suji, WithOwner(sengo, FU)) == 0 &&
           !(to + Forward(sengo) == enemyKing && IsPawnDropMate(k, sengo, to));
}

// The legal moves of one side in one position.
class Generator {
public:
    Generator(const Kyokumen& k, int sengo) : k(k), sengo(sengo), king(k.KingOf(sengo)) {
        if (k.Hand[sengo][FU] > 0) enemyKing = k.KingOf(1 - sengo);
        // Without a king there are no pins and no checks, so AddAll takes its unrestricted branch.
        if (!king.OnBoard()) return;
        MakePinInf();
        FindAttacker(k, sengo, king, {}, [this](Pos pos) {
            checker = pos;
            // Two checkers settle the matter, since then only a king move helps; `checker` is used
            // when there is exactly one.
            return ++checks == 2;
        });
    }

    void AddAll(MoveList& moves) const {
        if (checks == 0) {
            MakeBoardKomaMoves(moves, true);
            AddDrops(moves);
        } else {
            AddKingMoves(moves, king);
            if (checks == 1) AddCapturesAndBlocks(moves);
        }
    }

    bool AnyExists() const {
        MoveList moves;
        // Most checks leave the king a square, and finding it is cheap.
        if (checks > 0) AddKingMoves(moves, king);
        if (moves.empty()) AddAll(moves);
        return !moves.empty();
    }

private:
    void MakePinInf() {
        for (int line = 0; line < PieceRules::kLines; ++line) {
            const Pos shield = FirstOccupied(king, line);
            if (!Owns(sengo, k.At(shield))) continue;
            const KOMAINF behind = k.At(FirstOccupied(shield, line));
            const int back = PieceRules::opposite[line];
            if (Owns(1 - sengo, behind) && PieceRules::canJump(back, behind)) {
                // A pinned piece may still move towards the pinning piece or back towards its
                // king. The bits of the knight jumps stay barred-free in neither direction,
                // because the mask is applied as its complement: just `line` and `back` remain
                // allowed.
                barred[shield.dan][shield.suji] = ~(1 << line | 1 << back);
            }
        }
    }

    // Kyokumen::Search for a line, which always ends on the border at the latest.
    Pos FirstOccupied(Pos pos, int line) const {
        do pos = pos + PieceRules::Direct[line];
        while (k.At(pos) == EMPTY);
        return pos;
    }

    bool MayLandOn(Pos to) const { return to.OnBoard() && !Owns(sengo, k.At(to)); }

    void MakeBoardKomaMoves(MoveList& moves, bool withKing) const {
        for (int dan = 1; dan <= 9; ++dan) {
            for (int suji = 1; suji <= 9; ++suji) {
                const KOMAINF koma = k.Board[dan][suji];
                if (!Owns(sengo, koma)) continue;
                if (WithoutOwner(koma) != OU) {
                    AddPieceMoves(moves, {dan, suji}, koma);
                } else if (withKing) {
                    AddKingMoves(moves, {dan, suji});
                }
            }
        }
    }

    void AddKingMoves(MoveList& moves, Pos from) const {
        for (int line = 0; line < PieceRules::kLines; ++line) {
            const Pos to = from + PieceRules::Direct[line];
            // The square the king leaves counts as empty; otherwise the king would seem to shield
            // itself when it retreats along a rook's line.
            if (MayLandOn(to) && !IsAttacked(k, sengo, to, from))
                moves.push_back({from, to, k.At(from), false});
        }
    }

    void AddPieceMoves(MoveList& moves, Pos from, KOMAINF koma) const {
        for (unsigned left = PieceRules::steps[koma] & ~barred[from.dan][from.suji]; left; left &= left - 1) {
            const int index = std::countr_zero(left);
            const Direction step = PieceRules::Direct[index];
            for (Pos to = from + step; MayLandOn(to); to = to + step) {
                // A pawn of side 0 that reaches dan 9 adds the promoting move alone; one that
                // reaches dan 7 or 8 adds both forms.
                const bool mustPromote = Kyokumen::ForcePromote(from, to, koma, sengo);
                if (mustPromote || Kyokumen::PromateJudge(from, to, koma, sengo)) {
                    moves.push_back({from, to, koma, true});
                }
                if (!mustPromote) moves.push_back({from, to, koma, false});
                if (!PieceRules::canJump(index, koma) || k.At(to) != EMPTY) break;
            }
        }
    }

    void AddDrop(MoveList& moves, KOMAINF kind, Pos to) const {
        if (MayDrop(k, sengo, kind, to, enemyKing)) moves.push_back({{}, to, WithOwner(sengo, kind), false});
    }

    void AddDrops(MoveList& moves) const {
        for (KOMAINF kind : kHandKinds) {
            if (k.Hand[sengo][kind] <= 0) continue;
            for (Pos to : kSquares) {
                if (k.At(to) == EMPTY) AddDrop(moves, kind, to);
            }
        }
    }

    void AddCapturesAndBlocks(MoveList& moves) const {
        MoveList boardMoves;
        MakeBoardKomaMoves(boardMoves, false);
        const auto addBoardMovesTo = [&](Pos to) {
            for (const Te& te : boardMoves) {
                if (te._to == to) moves.push_back(te);
            }
        };
        addBoardMovesTo(checker);
        if (WithoutOwner(k.At(checker)) == KE) return;
        const Direction towardsKing = KyokumenUtil::StepTowards(checker, king);
        // With the king on dan 1 and a rook on dan 4 of the same suji, this visits dan 3 and dan
        // 2. An adjacent checker leaves nothing to visit.
        for (Pos to = checker + towardsKing; to != king; to = to + towardsKing) {
            addBoardMovesTo(to);
            for (KOMAINF kind : kHandKinds) {
                if (k.Hand[sengo][kind] > 0) AddDrop(moves, kind, to);
            }
        }
    }

    // Held by reference: the position must outlive the Generator and stay unchanged, because pins
    // and checks are worked out once, in the constructor.
    const Kyokumen& k;
    int sengo;
    Pos king;
    Pos enemyKing;  // looked up only with a pawn in hand
    int checks = 0;
    Pos checker;
    DirectionSet barred[10][10] = {};  // by square, the directions in which its pinned piece may not go
};

bool OnOneLine(Pos a, Pos b) {
    const Pos gap = a - b;
    return gap.dan == 0 || gap.suji == 0 || gap.dan == gap.suji || gap.dan == -gap.suji;
}

// A cheap test that every checking move passes: the piece points at the king, or leaves one of its lines.
bool MayGiveCheck(const Te& te, Pos enemyKing) {
    // Pieces in between are ignored, so some moves pass that give no check; MakeOute settles those
    // by playing them.
    return KyokumenUtil::IsLegalDirection(enemyKing - te._to, te.KomaAfterMove()) ||
           (!te.IsDrop() && OnOneLine(te._from, enemyKing));
}

}  // namespace

// Only the lowest bit of `sengo` counts, so a ply number works too: 7 means side 1.
void Kyokumen::MakeMoves(int sengo, MoveList& teBuf) const { Generator(*this, sengo & 1).AddAll(teBuf); }

MoveList Kyokumen::MakeMoves(int sengo) const {
    MoveList moves;
    MakeMoves(sengo, moves);
    return moves;
}

bool Kyokumen::HasLegalMove(int sengo) const { return Generator(*this, sengo & 1).AnyExists(); }

MoveList Kyokumen::MakeOute(int sengo) const {
    MoveList checks;
    const Pos enemyKing = KingOf(1 - sengo);
    if (!enemyKing.OnBoard()) return checks;
    // If the king is attacked beforehand, even an unrelated move leaves it in check, so the cheap
    // test must not filter anything.
    const bool alreadyAttacked = IsAttacked(*this, 1 - sengo, enemyKing);
    Kyokumen trial = *this;
    for (Te& te : MakeMoves(sengo)) {
        if (!alreadyAttacked && !MayGiveCheck(te, enemyKing)) continue;
        const ScopedMove made(trial, sengo, te);
        if (IsAttacked(trial, 1 - sengo, enemyKing)) checks.push_back(te);
    }
    return checks;
}

MoveList Kyokumen::GetOute(int teban, Pos myKing) const {
    MoveList attacks;
    if (!myKing.OnBoard()) return attacks;
    FindAttacker(*this, teban, myKing, {}, [&](Pos pos) {
        attacks.push_back({pos, myKing, At(pos), false});
        return false;
    });
    // The walk finds attackers line by line with knights last; sorting puts them in scan order of
    // their squares.
    std::ranges::sort(attacks, {}, [](const Te& te) { return KyokumenUtil::Pos2Idx(te._from); });
    return attacks;
}

bool Kyokumen::InCheck(int sengo) const {
    const Pos king = KingOf(sengo);
    return king.OnBoard() && IsAttacked(*this, sengo, king);
}

bool Kyokumen::InsertJauge(int dan, int suji, KOMAINF koma, int sengo, Pos enemyKingPos) const {
    const Pos to(dan, suji);
    // The range tests come first because they guard the lookups on the board and in Hand, and
    // MayDrop expects an empty square and a piece in hand.
    return koma >= FU && koma <= HI && to.OnBoard() && At(to) == EMPTY && Hand[sengo][koma] > 0 &&
           MayDrop(*this, sengo, koma, to, enemyKingPos);
}

bool Kyokumen::ForcePromote(Pos from, Pos to, KOMAINF koma, int sengo) {
    // A drop has from.dan 0 and cannot promote. A knight of side 1 moving to dan 2 has 2 - 1 = 1
    // rank ahead but needs 2, so it must.
    return from.dan != 0 && RanksAhead(sengo, to.dan) < RanksNeeded(PieceRules::defaultType[koma]);
}

bool Kyokumen::PromateJudge(Pos from, Pos to, KOMAINF koma, int sengo) {
    // Entering, leaving and moving within the zone all count. For side 0 it is dan 7 to 9: 9 - 7 =
    // 2 is below 3, while 9 - 6 = 3 is not.
    return PieceRules::PromateAble[koma] &&
           (RanksAhead(sengo, from.dan) < kZoneDepth || RanksAhead(sengo, to.dan) < kZoneDepth);
}
