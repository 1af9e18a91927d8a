// GameMoveController: the engine's hint for the person to move.

#include "ai/engine/kestrel_ai.h"
#include "game/loop/game_move_controller.h"
#include "platform/log.h"

bool GameMoveController::CanShowHint() const {
    return hintAI[gameProgram.gameSengo] && IsPersonToMove() && !gameEnd && !IsEngineBusy() && !IsBoardBusy();
}

void GameMoveController::OnShowHint() {
    // ShowHint dereferences this adviser without a check of its own.
    if (!hintAI[gameProgram.gameSengo]) return Log::Info("ヒントAIがいない");
    if (IsEngineBusy() || mattaCyecling) return Log::Info("思考中");
    Run(ShowHint());
    if (hintButton) hintButton->HintEffectStop();
}

// Keeps the action for PresentHint, which then calls it with the move instead of showing text and
// marks on the board.
void GameMoveController::OnShowHintOnline(MoveAction action) {
    hintAction = std::move(action);
    OnShowHint();
}

// Runs the search across frames: Think starts it on the current position, and one Step a frame
// carries it on until the progress reaches 100.
Routine GameMoveController::ShowHint() {
    if (!IsPersonToMove()) co_return;
    // The game can move on while the search waits between frames. The remembered count lets a hint
    // for an older position be dropped.
    const int turn = GetFullGameTurn();
    KestrelAI& adviser = *hintAI[gameProgram.gameSengo];
    adviser.InitializeBestTe();
    adviser.Think(gameProgram.kyokumen);
    if (hintButton) hintButton->SetSearching(true);
    do {
        co_await NextFrame();
        adviser.Step();
    } while (adviser.GetProgressRate() < 100);
    // Cleared before the result is judged, so that a dropped hint also ends the searching look.
    if (hintButton) hintButton->SetSearching(false);

    if (GetFullGameTurn() != turn || mattaCyecling) {
        Log::Info("ヒント思考中にターンをまたいだ");
    } else if (!gameEnd) {
        PresentHint(adviser.GetBestMove());
    }
}

void GameMoveController::PresentHint(const Te& te) {
    const int side = gameProgram.gameSengo;
    // Named as the records and the board's labels name its squares, also on a turned board.
    if (!hintAction && board->hintText) {
        board->hintText->SetText(
            QString::fromStdString(te.Print(1 - side, gameProgram.kyokumen.MakeMoves(side), {})));
        board->hintText->SetActive(true);
    }
    if (te.IsWellFormed()) {
        HintMarkReset();
        if (!hintAction) HintMarkSet(te);
    } else {
        Log::Info("受け無");
    }
    // Counts down the hints left, and GuardHintButton keeps the button guarded at 0. A negative
    // count is not touched here, so it never runs down to that 0.
    if (hintOnePlay > 0) --hintOnePlay;
    // Guarded after each hint, until GuardHintButton runs again and finds that more may be asked
    // for.
    if (hintButton) hintButton->SetIsGuarded(true);
    // The action is taken out before it is called. It therefore serves one hint only, and an
    // action stored during the call is not wiped afterwards.
    if (const MoveAction action = std::exchange(hintAction, {})) action(te);
}

void GameMoveController::HideHint() {
    SetActiveIfPresent(board->hintText, false);
    HintMarkReset();
}

bool GameMoveController::OffersHints() const {
    return (hintAI[0] || hintAI[1]) && (IsPerson(0) || IsPerson(1));
}

void GameMoveController::GuardHintButton() {
    if (hintButton) hintButton->SetIsGuarded(hintOnePlay == 0 || !OffersHints());
}

// Starts the wait afresh for a person's turn, with the first pulse after 30 seconds and the next
// ones 15 apart; in any other turn, or after the end, the pulse stops. Online games leave the
// timer alone.
void GameMoveController::ArmHintButton() {
    if (!hintButton || netPlay || netWaiting) return;
    IsPersonToMove() && !gameEnd ? hintButton->HintEffectPlayDelay(HintButtonView::kFirstPulse)
                                 : hintButton->HintEffectStop();
}
