// GameMoveController: taking moves back, and paying for it with a ticket or a video.

#include "ai/engine/m_layer.h"
#include "app/shell/kept.h"
#include "game/loop/game_move_controller.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "persistence/webapi/game_history_api.h"
#include "services/ads/ad_reward.h"

namespace {

constexpr int kUndoVideo = 2;

// A stock of 0 stays 0, so a use that finds nothing left cannot drive the stored count below zero.
void UseOne(const BoundedPreference& stock) {
    if (stock.Get() > 0) stock.Set(stock.Get() - 1);
}

}  // namespace

bool GameMoveController::HasMovesToUndo() const {
    // Counts only the moves after FixedMoves(), which cannot be taken back, and wants enough of
    // them for a whole undo. With UndoPlies() at 2 and one fixed move, gameTurn() must be at least
    // 3; at 2 the difference is 1 and the undo is refused.
    return !gameEnd && IsPersonToMove() && gameTurn() - FixedMoves() >= UndoPlies();
}

bool GameMoveController::CanMatta() const { return HasMovesToUndo() && !IsBoardBusy() && !IsEngineBusy(); }

void GameMoveController::Matta() {
    if (!CanMatta()) return;
    MattaTextSet();
    mattaSendFlg = true;
    // The engine hears the full number of plies in one call, while MattaCyecle steps the board
    // back one ply at a time.
    if (enabledShogiEngine) MLayer::Instance().KR_Mata(UndoPlies(), false);
    Run(MattaCyecle());
}

Routine GameMoveController::MattaCyecle() {
    mattaCyecling = true;
    board->LineImageClear();
    DropSelection();
    HideHint();
    for (int step = 0; step < UndoPlies(); ++step) {
        // A copy, because it is still used across the co_await below and its entry in log is
        // popped later in the same step.
        const Te te = log.back();
        // The side goes back first, so that Back receives the side that made te rather than the
        // one that was to answer it.
        SwitchSide();
        int& occurrences = gameProgram.sennichiteCheckLog[PositionKey()];
        // The position being left loses one occurrence, otherwise replaying the same moves would
        // count it twice. The floor keeps an entry of 0 from turning negative.
        occurrences = std::max(occurrences - 1, 0);
        gameProgram.kyokumen.Back(gameProgram.gameSengo, te);
        co_await SlideBack(te);
        log.pop_back();
        BoardRewrite();
        board->HighlightLastMove(log);
        emit logChanged();
        TeBufUpdate();
        CheckTarget();
        co_await Seconds(turnInterbalTime);
    }
    // The side that made the last remaining move is the opposite of the one now to move: 1 when
    // gameSengo is 0.
    LastOuteUpdate(1 - gameProgram.gameSengo);
    mattaCyecling = false;
    NextTurnStart();
}

void GameMoveController::MattaTextSet() {
    if (!undoButton) return;
    const int tickets = SaveData::HitHaveKey.Get();
    undoButton->SetHaveText(syozisuuString.Now() + " " + QString::number(tickets));
    undoButton->SetHasTickets(tickets > 0);
    undoButton->SetGuarded(mattaNum <= 0 || gameTurn() <= 1 || !HasMovesToUndo());
}

void GameMoveController::AllowVideoUndos() {
    // The allowance for this game is given only while the daily stock lasts; with that at 0,
    // mattaNum keeps the value it had.
    if (ServerSave::ServerVideoMattaOneDay.Get() > 0) mattaNum = ServerSave::ServerVideoMattaOneGame.Get();
    MattaTextSet();
}

void GameMoveController::MattaDialogJudge() {
    // Unlike CanMatta, this does not ask whether the engine is busy: the offer may open meanwhile,
    // and UndoWhenPossible waits for the engine.
    if (!undoButton || !HasMovesToUndo() || IsBoardBusy()) return;
    (SaveData::HitHaveKey.Get() > 0 ? undoButton->mattaHaveDialog : undoButton->hintVideoOfferDialog)
        ->SetActive(true);
}

// The engine may be busy for a moment; what pays for the undo is spent only when that starts, and the undo
// follows only what could be paid.
Routine GameMoveController::UndoWhenPossible(std::function<bool()> pay) {
    while (!CanMatta()) {
        if (gameEnd) co_return;
        co_await NextFrame();
    }
    // Nothing is awaited between the last CanMatta() and this line, so the undo that was paid for
    // starts in the same step. A game that ends during the wait returns above and pays nothing.
    if (pay()) Matta();
}

void GameMoveController::MattaHaveUse() {
    if (undoButton) undoButton->mattaHaveDialog->SetActive(false);
    // While one ticket undo is waiting or running, a second tap starts no other, which would take
    // a second ticket.
    if (!ticketUndo.IsRunning() && HasMovesToUndo() && SaveData::HitHaveKey.Get() > 0) {
        // The ticket is stored as spent before the undo shows, so that no kill gives it back.
        ticketUndo = Run(UndoWhenPossible([] {
            // Asked again because frames may have passed since the tap, and the last ticket may
            // have gone in the meantime.
            if (SaveData::HitHaveKey.Get() < 1) return false;
            return Kept::Commit([] { SaveData::Spend(SaveData::HitHaveKey, 1); }, "kept.undo");
        }));
    }
}

void GameMoveController::VideoShow() {
    if (!AdReward::Instance) return;
    AdReward::Instance->RewardStart(WhileAlive([this] {
        if (undoButton) undoButton->hintVideoOfferDialog->SetActive(false);
        Run(UndoWhenPossible([this] {
            // Both counts drop inside pay, when the undo starts and not when the video ends:
            // mattaNum for this game, the other for the day.
            mattaNum = std::max(mattaNum - 1, 0);
            UseOne(ServerSave::ServerVideoMattaOneDay);
            ReportVideo(kUndoVideo);
            return true;
        }));
    }));
}

void GameMoveController::ReportVideo(int typeId) const {
    BM::GameHistory::InsertVideo(
        {.type_id = typeId, .play_level = SaveData::cpuLevelOriginal.Get(), .play_count = gameTurn()});
}
