// GameMoveController: what it does for a real online game.

#include "game/loop/game_move_controller.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "persistence/webapi/game_history_api.h"
#include "platform/log.h"

namespace {
constexpr int kAfterReceivedMove = 1;
constexpr int kInconsistentMoveError = 3;
}  // namespace

// True when the local player's side is the one to move: sente while gameSengo is 0, gote
// otherwise. Without an online game it is false.
bool GameMoveController::IsNetworkMyTurn() const {
    return online && online->IsSente() == (gameProgram.gameSengo == 0);
}

bool GameMoveController::IsOnlineMove() const {
    return IsOnlineGame() && ServerSave::DoubleHandtFix.Get() == 1;
}

void GameMoveController::MoveOnline(const Te& te) {
    // Both fields are set before Move, so they already hold while it runs; DoubleErrorSend2
    // reports doubleGetType.
    getTurn = true;
    doubleGetType = kAfterReceivedMove;
    Move(te);
}

// Needs an online game, as the pointer is used unchecked.
void GameMoveController::TellMoveStarted() {
    online->OnMoveStarted();
    if (IsNetworkMyTurn()) netWorkFirstMoved = true;
}

void GameMoveController::DoubleErrorSend2(const QString& message, int spot) {
    if (SaveData::DebugMode) Log::Info(message);
    // Lets one report through and latches the flag, so later calls do no more than log in debug
    // mode. The pointer is tested first, so a call without an online game does not use up that one
    // report.
    if (!online || std::exchange(doubleSend2, true)) return;
    BM::GameHistory::InsertOnlineError({online->EnemyId(), online->PlayId(), SaveData::UserName.Get(),
                                        kInconsistentMoveError, doubleGetType, gameTurn(), spot, message, "",
                                        ""});
}
