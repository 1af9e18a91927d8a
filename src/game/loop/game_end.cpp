// GameMoveController: the end of a game and its titled save.

#include "app/l10n/localization.h"
#include "app/shell/sound_manager.h"
#include "game/loop/game_move_controller.h"
#include "kifu/codec/packed_kifu.h"
#include "kifu/store/saved_games.h"
#include "persistence/storage/save_data.h"
#include "persistence/storage/server_save.h"
#include "persistence/storage/stored_ranges.h"
#include "persistence/webapi/game_history_api.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/log.h"
#include "rules/zobrist_hash_key_gen.h"

namespace {
// Occurrences of one position, the current one included, that end the game.
constexpr int kRepetitions = 4;
}  // namespace

// With the side that made the last move.
std::uint64_t GameMoveController::PositionKey() const {
    // Called before MoveFinish switches sides, so gameSengo is still the mover. The same placement
    // reached by the other side's move is counted separately.
    return ZobristHashKeyGen::Instance().generateByFullState(gameProgram.kyokumen, gameProgram.gameSengo);
}

// Perpetual check is judged by the move that completes the repetition alone; online peers judge it so too.
void GameMoveController::SennchiteCheck() {
    // Relies on LastOuteUpdate having run for this move, because a filled lastOute is what marks
    // it as a check.
    const int mover = gameProgram.gameSengo;
    const bool checks = !lastOute.empty();
    // A move without check breaks the run: check, check, quiet move, check leaves 1 here, while
    // the total in maxOuteCountRecode stands at 3.
    maxOuteCount[mover] = checks ? maxOuteCount[mover] + 1 : 0;
    if (checks) ++maxOuteCountRecode[mover];
    if (checks && IsOnlineGame()) ++(IsNetworkMyTurn() ? onlineMyOuteCount : onlineEnemyOuteCount);
    // A new key starts at 0, so the first three occurrences count 1, 2 and 3 and play goes on; the
    // fourth ends the game. If that move gives check its mover loses, otherwise nobody does.
    if (++gameProgram.sennichiteCheckLog[PositionKey()] >= kRepetitions) {
        GameEnd(checks ? mover : GameResult::kNoLoser, false, true);
    }
}

void GameMoveController::Resignation() {
    // A resignation is taken only on a person's own turn and with the board at rest, so no slide
    // or undo is cut off halfway. Offline the side to move is then the one that gives up.
    if (gameEnd || IsBoardBusy() || !IsPersonToMove()) return;
    if (!IsOnlineGame()) {
        GameEnd(gameProgram.gameSengo, true, false);
        return;
    }
    // The link is held in a local because GameEnd is virtual: SetResign then reaches the same link
    // even if an override changes `online`. The loser is the user's own side, 0 for sente and 1
    // otherwise.
    OnlineLink* const link = online;
    GameEnd(link->IsSente() ? 0 : 1, true, false);
    link->SetResign();
}

int GameMoveController::GameEnd(int loser, bool resignation, bool sennchite) {
    // The exchange marks the end as begun before anything is shown, so a second call, even one
    // made from within the first, gets AlreadyOver and shows no second result. gameEnd itself
    // follows only at the bottom.
    if (gameEnd || std::exchange(resultShownFlg, true)) return GameResult::AlreadyOver;
    const GameResult end{loser, resignation, sennchite, IsOnlineGame() && onlineTimeOutResult};
    const auto outcome = [&] {
        // Draws have to leave first, because without a loser there is no side to compare below.
        if (end.IsDraw()) return GameResult::Drawn;
        // Offline a person's win is a win, so between two persons every end but a draw is one.
        const bool won = IsOnlineGame() ? online->IsSente() == (loser == 1) : IsPerson(1 - loser);
        // Online, a sente user wins when side 1 loses and a gote user when side 0 does; in both
        // cases the comparison of the two conditions is true.
        return won ? GameResult::Won : GameResult::Lost;
    }();

    // A computer that is still thinking must not move in a finished game. AI_Think gives up this
    // handle before it calls Move, so a game that ends by a computer's move does not stop the
    // routine it is running in.
    computerTurn.Stop();
    if (board->thinkMeterImage) board->thinkMeterImage->SetFillAmount(0);
    board->ClearSelection();
    promateDialog->SetActive(false);
    SetActiveIfPresent(touryouDialog, false);
    if (hintButton) hintButton->HintEffectStop();

    SoundManager::PlaySE(SoundName::SE_Koma);
    // The last argument is true only for a draw without repetition, such as the one at the move
    // limit.
    result->Show(end.Message(maxTurn), outcome, end.IsDraw() && !sennchite);
    SoundManager::PlaySE(outcome == GameResult::Won ? SoundName::SE_Win : SoundName::SE_Lose);
    // After a repetition Move still slides the piece and MoveFinish still runs; NextTurnStart sees
    // this flag and starts no further turn.
    gameEnd = true;
    return outcome;
}

int GameMoveController::UserSide() const { return IsPerson(0) ? 0 : 1; }

int GameMoveController::PlayTime() const {
    // Fractions are dropped, so 59.9 seconds count as 59. The range is tested while the number is
    // still a double, because a changed clock can yield a difference that does not fit an int.
    const double seconds = std::trunc((Clock::Now() - gameStartTime).TotalSeconds());
    if (seconds >= SaveData::kPlayTime.low && seconds <= SaveData::kPlayTime.high)
        return static_cast<int>(seconds);
    Log::Info(QString("The play time of %1 s is not plausible").arg(seconds));
    return 0;
}

// Besides its arguments the record reads the present state of the game. Its outeCount is the
// current run of checks of the side that is not to move; after a mate that is the mating side,
// since MoveFinish has switched sides by then.
KifuLocalUserData GameMoveController::NewSavedGame(std::span<const Te> moves, int level, int outcome,
                                                   int time, int unique) const {
    const QString now = Clock::Now().ToString();
    return {.id = 1,
            .generateId = SaveData::GenerateId.Get(),
            .kifu = QString::fromStdString(PackedKifu::KifuToString(moves)),
            .level = level,
            .result = outcome,
            .playType = 1,
            .time = time,
            .count = static_cast<int>(moves.size()),
            // Between two persons the side choice is not offered, and the user sits as Black.
            .order = AreBothPersons() ? 0 : SaveData::senteTypeOriginal.Get(),
            .unique = unique,
            .outeCount = maxOuteCount[1 - gameProgram.gameSengo],
            .appVer = Device::AppVersion(),
            .int01 = mattaSendFlg,
            .insertDatetime = now,
            .insertDate = now,
            .teai = Kyokumen::CurrentTeai()};
}

// A game without moves leaves kifuLocalUserData as it was and only hides the button. The row of
// buttons is arranged after the visibility is set, as it is after a successful save.
void GameMoveController::OfferSave(const KifuLocalUserData& record) {
    if (record.count > 0) kifuLocalUserData = record;
    SetActiveIfPresent(result->kifuResultButton, record.count > 0);
    result->UnderButtonReposi();
    result->Guard();
    HideHint();
}

void GameMoveController::SendEngineWaits(int level, int outcome, int time, int unique, int gameType) const {
    // A maxFrames of 0 means that no engine move of this game was late, so there is nothing to
    // report.
    if (ServerSave::KestrelWaitFrameCount.Get() != 1 || engineWaits.maxFrames == 0) return;
    BM::GameHistory::InsertCPUWaitCount({{level, outcome, gameTurn(), time, unique, Kyokumen::CurrentTeai()},
                                         engineWaits.maxFrames,
                                         engineWaits.occurrences,
                                         gameType});
}

void GameMoveController::UserKifuCheckButton() {
    if (!kifuSave) return;
    // Each opening starts from this record's own title, not from what was typed for another.
    kifuSave->kifuTitleInputField->SetText(kifuLocalUserData ? kifuLocalUserData->string01 : QString());
    kifuSave->kifuResultDialog->SetActive(true);
}

// Only a successful save closes the title dialog. An empty title, a full store and a failed write
// each open their own message over it and return.
void GameMoveController::UserKifuConfirmButton() {
    if (!kifuSave || !kifuLocalUserData) return Log::Info("棋譜データが空");
    const QString title = kifuSave->kifuTitleInputField->Text();
    if (title.isEmpty()) return kifuSave->kifuResultDialogInputNull->SetActive(true);
    switch (SavedGames::KifuSave(*kifuLocalUserData, title)) {
        case SavedGames::Saving::Saved: break;
        case SavedGames::Saving::Full: return kifuSave->kifuResultDialogFull->SetActive(true);
        case SavedGames::Saving::NotWritten:
            // The dialog stays, with the title, so that the player can try again.
            kifuSave->SetNotWrittenText(Localization::GetText("save.notWritten")
                                            .arg(Localization::WhyNotWritten(Preferences::WriteFault())));
            return kifuSave->kifuResultDialogNotWritten->SetActive(true);
    }
    kifuSave->kifuResultDialogSuccess->SetActive(true);
    kifuSave->kifuResultDialog->SetActive(false);
    // The record remains in kifuLocalUserData after the save; it is the hidden button that keeps
    // the same game from being offered again.
    SetActiveIfPresent(result->kifuResultButton, false);
    UserKifuSaveSuccess();
}
