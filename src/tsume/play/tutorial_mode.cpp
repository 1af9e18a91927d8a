/*
 * Guides the person through a problem with texts and a single permitted move. HoldTurn delays each
 * turn until its text is finished, AllowOnlyTheAnswer cuts the move list to the solver's first
 * move and marks its origin, and ClearGuidance removes the marks when a move is made. Between
 * those two, Step keeps the marker on the place to tap next.
 */
#include "tsume/play/tutorial_mode.h"

#include "ai/mate/pns_solver.h"
#include "app/shell/game_setting.h"
#include "game/board/mate_line.h"
#include "platform/log.h"
#include "tsume/play/tumeshogi_game_controller.h"

namespace {

constexpr int kLongestAnswer = 5;
constexpr int kFirstMarkStyle = 0;

}  // namespace

void TutorialMode::Begin() {
    SetTitle(BoardTexts::tyutoString.Now());
    GameSetting::imposedGoAbleMark = kFirstMarkStyle;
}

// The imposed style lives outside this object and would otherwise carry over into other games.
void TutorialMode::OnDestroy() { GameSetting::imposedGoAbleMark.reset(); }

void TutorialMode::HoldTurn(std::function<void()> startTurn) {
    // The callback is captured by copy because it runs after HoldTurn has returned.
    tutorialTextDialog->finishAction = [this, startTurn] {
        startTurn();
        tutorialFilter->SetActive(game->IsPersonToMove());
    };
    tutorialTextDialog->Open();
}

void TutorialMode::Finish(bool /*solved*/) {
    game->result->SetActive(false);
    tutorialTextDialog->finishAction = [this] { Leave(); };
    tutorialTextDialog->Open();
}

void TutorialMode::AllowOnlyTheAnswer() {
    PNSSolver solver;
    const int side = game->gameProgram.gameSengo;
    const MateLine answer = GetCheckmate(solver, game->gameProgram.kyokumen, side, kLongestAnswer);
    // The full move list stays in place when the solver finds nothing, so the person can still
    // move.
    if (answer.moves.empty()) return Log::Info("答えがない　または取得してない");

    const Te& te = answer.moves.front();
    game->lastTeBuf.clear();
    game->lastTeBuf.push_back(te);
    if (tutorialMarkNode) tutorialMarkNode->TutorialMarkChenge(false);
    tutorialMarkNode = game->board->OriginView(side, te);
    destination = game->board->At(te._to);
    // Tested because the move may have no origin view to mark.
    if (tutorialMarkNode) tutorialMarkNode->TutorialMarkChenge(true);
    TutorialWrite();
}

void TutorialMode::TutorialWrite() {
    for (const Pos square : kSquares) {
        PanelNode* node = game->board->At(square);
        // Raises the marked origin and the squares open to the selected piece above the filter;
        // the rest lie beneath it.
        node->setZ(node->goAble || node == tutorialMarkNode ? tutorialFilter->z() + 1 : 0);
    }
}

void TutorialMode::ClearGuidance() {
    // The pointer is cleared as well as the mark, which also makes Step hide the marker.
    if (PanelNode* marked = std::exchange(tutorialMarkNode, nullptr)) marked->TutorialMarkChenge(false);
    tutorialFilter->SetActive(false);
    for (const Pos square : kSquares) game->board->At(square)->setZ(0);
}

// A stray tap moves the marker count too, so the place comes from the selection and never misleads.
void TutorialMode::Step(float /*frameTime*/) {
    markerParent->SetActive(tutorialMarkNode && tutorialFilter->IsActive());
    if (!markerParent->IsActive()) return;
    // Points at the origin until the piece is selected; then the destination becomes goAble and
    // the marker moves there.
    markerParent->SetWorldPosition((destination->goAble ? destination : tutorialMarkNode)->WorldPosition());
}

REGISTER_QML_TYPE(TutorialMode)
#include "moc_tutorial_mode.cpp"
