/*
 * Judges one move by how the pieces go, in a position given in the engine's format.
 * CheckMoveablePos hands a drop to CheckDrop and puts a board move through Reaches before it looks
 * at the target cell and at promotion. CheckOuteStatus asks the same question of the enemy pieces
 * against the king's cell. Nothing here changes the position.
 */
#include "ai/engine/move_validator.h"

using namespace EngineFormat;

namespace {

bool FileHolds(const EngineBoard& board, int cell, int koma) {
    for (int row = 1; row <= 9; ++row) {
        if (board[row * kRowLength + Column(cell)] == koma) return true;
    }
    return false;
}

KOMAINF BoardCode(int koma) { return WithOwner(SideOf(koma), KindOf(koma)); }

// A drop has no origin, so CheckDrop passes its target as both ends. Kinds from OU upwards are
// exempt.
bool CouldNeverMove(Pos from, Pos to, int koma) {
    return KindOf(koma) < OU && Kyokumen::ForcePromote(from, to, BoardCode(koma), SideOf(koma));
}

int CheckDrop(const EnginePosition& position, int cell, int koma) {
    // The bounds test comes first because the cell is used as an index before PosOf has judged it.
    const bool inArray = cell >= 0 && cell < std::ssize(position.board);
    if (inArray && position.board[cell] != 0) return MoveValidator::KR_UTSU_DSTKOMA;
    const Pos to = PosOf(cell);
    if (!to.OnBoard()) return MoveValidator::KR_POS_ERR;
    if (position.stands[SideOf(koma)][StandIndex(koma)] == 0) return MoveValidator::KR_NOKOMA;
    if (KindOf(koma) == FU && FileHolds(position.board, cell, koma)) return MoveValidator::KR_NIHU;
    return CouldNeverMove(to, to, koma) ? MoveValidator::KR_CANTMOVE : MoveValidator::KR_OK;
}

bool Reaches(const EngineBoard& board, Pos from, Pos to, int koma) {
    if (!from.OnBoard() || !to.OnBoard() || !KyokumenUtil::IsLegalDirection(to - from, BoardCode(koma))) {
        return false;
    }
    if (KindOf(koma) == KE) return true;
    const Direction step = KyokumenUtil::StepTowards(from, to);
    // Both end cells are left out, so a move of three cells tests two and a neighbouring target
    // passes at once. What stands on the target is for the caller to judge.
    for (Pos pos = from + step; pos != to; pos = pos + step) {
        if (board[CellOf(pos)] != 0) return false;
    }
    return true;
}

}  // namespace

int MoveValidator::CheckMoveablePos(const EnginePosition& position, int nSrcPos, int nDstPos, int nKoma) {
    if (nKoma == 0) return KR_NOKOMA;
    if (nSrcPos == kFromStand) return CheckDrop(position, nDstPos, nKoma);
    const Pos from = PosOf(nSrcPos), to = PosOf(nDstPos);
    if (!Reaches(position.board, from, to, nKoma)) return KR_POS_ERR;
    const int target = position.board[nDstPos];
    if (target != 0 && SideOf(target) == SideOf(nKoma)) return KR_POS_ERR;
    if (CouldNeverMove(from, to, nKoma)) return KR_MUSTNARU;
    return Kyokumen::PromateJudge(from, to, BoardCode(nKoma), SideOf(nKoma)) ? KR_NARUABLE : KR_OK;
}

bool MoveValidator::CheckOuteStatus(const EnginePosition& position, int side) {
    const int king = std::ranges::find(position.board, side * kUpperSide + OU) - position.board.begin();
    return std::ranges::any_of(kSquares, [&](Pos pos) {
        const int koma = position.board[CellOf(pos)];
        // An empty cell yields the negative KR_NOKOMA and attacks nothing, while KR_MUSTNARU
        // counts: a pawn that would have to promote still gives check.
        return SideOf(koma) != side && CheckMoveablePos(position, CellOf(pos), king, koma) >= KR_OK;
    });
}
