/*
 * Puts the beginner's marks on the squares of the board, each aid after a look at its own setting.
 */
#include "game/loop/beginner_aids.h"

#include "persistence/storage/save_data.h"

void BeginnerAids::ShowMoveArrows(const BoardView& board, PanelNode* node, bool viewerIsSente) {
    if (SaveData::BegConf2MoveArrow.Get() != 1) return;
    for (const Pos square : kSquares) {
        PanelNode* view = board.At(square);
        // Each square is written, those of other pieces with EMPTY, so the arrows of the previous
        // piece go in the same pass.
        view->SetMoveArrow(view == node ? view->komaInf : EMPTY, viewerIsSente);
    }
}

void BeginnerAids::ShowTargets(const BoardView& board, const Kyokumen& kyokumen, bool viewerIsSente) {
    if (SaveData::BegConf1Target.Get() != 1) return;
    // The loops below only ever set marks, so those of the last position must be cleared first.
    // ConfirmTarget follows once both sides' moves have been gone through, as a square may be
    // marked several times.
    for (const Pos square : kSquares) board.At(square)->SetTarget(false, false);
    for (const int side : {0, 1}) {
        for (const Te& te : kyokumen.MakeMoves(side)) {
            if (kyokumen.At(te._to) != EMPTY) board.At(te._to)->SetTarget(true, viewerIsSente);
        }
    }
    for (const Pos square : kSquares) board.At(square)->ConfirmTarget();
}
