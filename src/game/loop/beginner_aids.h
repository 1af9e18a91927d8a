#pragma once

#include "game/board/board_view.h"

// The two aids that a beginner may switch on. Each does nothing while it is off.
namespace BeginnerAids {

// Shows how the piece of `node` moves, and no other arrows; none removes them all.
void ShowMoveArrows(const BoardView& board, PanelNode* node, bool viewerIsSente);

// Marks every piece that a legal move of either side can take.
void ShowTargets(const BoardView& board, const Kyokumen& kyokumen, bool viewerIsSente);

}  // namespace BeginnerAids
