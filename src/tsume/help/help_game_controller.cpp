/*
 * Sets one piece on the centre square of a new position, redraws the board, and marks the target
 * of each move that MakeMoves finds for it.
 */
#include "tsume/help/help_game_controller.h"

namespace {
constexpr Pos kCentre{5, 5};
}

void HelpGameController::SelectKoma(KOMAINF komaInf) {
    gameProgram.kyokumen = Kyokumen();
    gameProgram.kyokumen.At(kCentre) = komaInf;
    BoardRewrite();
    board->ClearSelection();
    for (const Te& te : gameProgram.kyokumen.MakeMoves(0))
        board->At(te._to)->GoAbleImageActiveChenge(true, false);
}

REGISTER_QML_TYPE(HelpGameController)
#include "moc_help_game_controller.cpp"
