/*
 * Carries each move from its choice to the start of the next turn, for persons, computers and
 * online opponents alike. Move applies it to the position, the engine's mirror and the log and
 * judges repetition and the move limit; after the slide MoveFinish sends and counts it, switches
 * sides and looks for mate. NextTurnStart then draws the check lines for a person or starts the
 * computer's thinking, whose result comes back through Move. The order matters, since gameSengo
 * names the mover up to SwitchSide and the opponent after it.
 */
#include "game/loop/game_move_controller.h"

#include "ai/engine/kestrel_ai.h"
#include "ai/engine/m_layer.h"
#include "app/settings/setting_events.h"
#include "app/shell/game_setting.h"
#include "app/shell/sound_manager.h"
#include "game/board/senkei_text_copy.h"
#include "game/loop/beginner_aids.h"
#include "persistence/storage/save_data.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/scenes.h"

GameMoveController::GameMoveController() = default;
// Defined here and not in the header, where KestrelAI is only declared: the unique pointers in
// hintAI need the complete type to delete it.
GameMoveController::~GameMoveController() = default;

void GameMoveController::Awake() {
    GameControllerBase::Awake();
    const SettingEvents* settings = &SettingEvents::Instance();
    // A changed setting takes effect on the current position at once, without waiting for the next
    // move.
    connect(settings, &SettingEvents::outeLineChanged, this, &GameMoveController::OuteLine);
    connect(settings, &SettingEvents::situationGaugeChanged, this,
            &GameMoveController::SituationGaugeActiveSet);
}

void GameMoveController::StartStep() {
    GameControllerBase::StartStep();
    Instance = this;
    // One entry for each move count from 0 to 1000, hence the extra one.
    situationLog.assign(kMaxTurn + 1, 0);
    gameStartTime = Clock::Now();
    // Must be set before the screen calls AI_SetUp, which reads it to decide whether to prepare
    // the engine.
    enabledShogiEngine = !CurrentProblem();
    hintOnePlay = SaveData::HintOnePlay.Get();
    GuardHintButton();
    if (hintButton) hintButton->SetSale(SaveData::SaleHint.Get() == 1);
    board->SetSideToMove(gameProgram.gameSengo);
}

void GameMoveController::PlayerTypeInitialize() {
    if (!CPUvsCPUMode) return GameControllerBase::PlayerTypeInitialize();
    playerTypes = {PlayerType(CPULevel1), PlayerType(CPULevel2)};
}

void GameMoveController::FrameStep(float /*frameTime*/) {
    SetActiveIfPresent(board->computingSituationText, AreBothPersons() && IsEngineBusy());
}

bool GameMoveController::IsEngineBusy() const {
    return enabledShogiEngine && MLayer::Instance().m_fIsThinking;
}

void GameMoveController::ShowTurnCount(int moves) {
    if (board->turnText) board->turnText->SetText(turnString.Now() + ":" + QString::number(moves));
}

bool GameMoveController::IsViewerSente() const {
    if (IsOnlineGame()) return online->IsSente();
    // Where two persons share the board, or an opponent is awaited, the viewer counts as Black;
    // against a computer the chosen side decides, with 0 for Black.
    return netWaiting || AreBothPersons() || SaveData::senteTypeOriginal.Get() == 0;
}

// The side to move does not change in here, so every check below still speaks of the mover.
void GameMoveController::Move(Te te) {
    const int mover = gameProgram.gameSengo;
    CheckMoveArrow(nullptr);
    // A resignation returns before the position, the mirror or the log is touched.
    if (te.IsZero()) {
        GameEnd(mover, false, false);
        return;
    }
    // The return value is stored in the move first, so that the mirror, the log and MoveFinish all
    // receive the same complete move.
    te.capure = gameProgram.kyokumen.Move(mover, te);
    if (enabledShogiEngine) MLayer::Instance().AddMove(te);
    // The log comes before the end rules, so that the record of a finished game holds its last move.
    log.push_back(te);
    emit logChanged();
    board->LineImageClear();
    // Has to precede SennchiteCheck, which would otherwise judge by the checks of the previous
    // move.
    LastOuteUpdate(mover);
    SennchiteCheck();
    // With the default limit of 1000 the game goes on at a gameTurn() of 1000 and ends at 1001.
    if (gameTurn() > maxTurn) return EndAtMoveLimit(te);

    if (IsOnlineGame()) TellMoveStarted();
    if (IsOnlineGame() && IsNetworkMyTurn()) statistics.EventPromoteCheck(te);
    board->ClearSelection();
    if (hintOnePlay >= -1) GuardHintButton();
    // MoveFinish may run, and even start the next turn, before this call returns, so nothing that
    // depends on the current turn may follow it.
    SlideForward(te, [this](const Te& made) { MoveFinish(made); });
}

// MoveFinish is not reached on this path, so the move is sent here and the board redrawn without a
// slide. If the same move has already ended the game by repetition, nothing is sent and GameEnd
// returns AlreadyOver.
void GameMoveController::EndAtMoveLimit(const Te& te) {
    if (IsOnlineGame() && !gameEnd) {
        TellMoveStarted();
        online->SetMove(te, IsNetworkMyTurn(), gameTurn());
    }
    BoardRewrite();
    maxTurnFlg = true;
    GameEnd(GameResult::kNoLoser, false, false);
}

// Statistics and sending come before SwitchSide because IsNetworkMyTurn must still answer for the
// mover; OnTurnStarted comes after it and gets the answer for the next side.
void GameMoveController::MoveFinish(const Te& te) {
    getTurn = false;
    TakeStatistics(te);
    if (IsOnlineGame() && !comebackMoving) online->SetMove(te, IsNetworkMyTurn(), gameTurn());
    if (IsOnlineGame() && IsNetworkMyTurn()) online->OnOwnTurnEnded();

    SwitchSide();
    TeBufUpdate();
    // In shogi a side without a legal move has lost, whether or not it is in check, so an empty
    // list is enough.
    if (lastTeBuf.empty()) GameEnd(gameProgram.gameSengo, false, false);
    DropSelection();
    board->HighlightMove(te);
    SituationWrite();
    NextTurnStart();

    if (IsOnlineGame()) online->OnTurnStarted(IsNetworkMyTurn());
    SoundManager::PlaySE(SoundName::SE_Koma);
    ArmHintButton();
}

void GameMoveController::TakeStatistics(const Te& te) {
    const int mover = gameProgram.gameSengo;
    const bool ownOnlineMove = IsOnlineGame() && IsNetworkMyTurn();
    // Openings are recognised online for the user's own moves only, and offline just in debug
    // mode, for the side that the user chose.
    const bool recognises =
        IsOnlineGame() ? ownOnlineMove : SaveData::DebugMode && mover == SaveData::senteTypeOriginal.Get();
    statistics.replaying = IsOnlineGame() && online->IsComebacking();
    const SenkeiRow* row =
        recognises ? statistics.SenkeiCheck(gameProgram.kyokumen, te, mover, gameTurn()) : nullptr;
    // Moves replayed from a resumed game still pass through SenkeiCheck, but their openings are
    // neither shown nor sounded again.
    if (row && !statistics.replaying) {
        const QString& name = row->Name(Language::NowLanguage);
        Log::Info(name + ": ID=" + QString::number(row->id));
        if (board->senkeiText) {
            board->senkeiText->SetActive(false);
            board->senkeiText->SetText(name);
            board->senkeiText->SetActive(true);
            if (board->senkeiTextCopy) {
                auto* copy = Scenes::Instantiate<SenkeiTextCopy>(board->senkeiTextCopy,
                                                                 board->senkeiText->parentItem());
                copy->SetText(name);
                copy->SetActive(true);
            }
        }
        SoundManager::PlaySE(SoundName::SE_Senkei);
    }
    if (!IsOnlineGame()) return;
    // Runs after the moves of both sides, unlike the count of pieces used, which takes the user's
    // own alone.
    statistics.IbiFuriChack(gameProgram.kyokumen, online->IsSente(), gameTurn(),
                            online->IsUserEventRunning());
    if (ownOnlineMove) statistics.KomaUseChack(te);
}

void GameMoveController::TeBufUpdate() { lastTeBuf = gameProgram.kyokumen.MakeMoves(gameProgram.gameSengo); }

void GameMoveController::NextTurnStart() {
    // Set even when the game is already over, so that a later AI_Start does not start a turn.
    startAnimatedFlg = true;
    if (gameEnd) return;
    if (IsPersonToMove()) {
        OuteLine();
    } else {
        AIBase* ai = aiTable[gameProgram.gameSengo].get();
        // The old routine is stopped before its handle is replaced, so two turns never think at
        // the same time.
        computerTurn.Stop();
        computerTurn = Run(AI_Think(ai));
    }
    MattaTextSet();
    if (!CurrentProblem()) {
        // Online, no evaluation is asked for before the first move or while IsDenshoInUse() holds.
        if (!IsOnlineGame() || (!online->IsDenshoInUse() && gameTurn() > 0)) OnShowSituation();
        HideHint();
    }
    CheckTarget();
}

void GameMoveController::BoardRewrite(const GameProgram& program) {
    CreateNode(program);
    board->ClearSelection();
    TeWrite(program);
    board->SetSideToMove(program.gameSengo);
}

void GameMoveController::LastOuteUpdate(int mover) {
    const Pos king = gameProgram.kyokumen.KingOf(1 - mover);
    lastOute.clear();
    // A side may have no king on the board; its list then stays empty, which SennchiteCheck reads
    // as no check.
    if (king.OnBoard()) lastOute = gameProgram.kyokumen.GetOute(1 - mover, king);
}

void GameMoveController::OuteLine() {
    // Clearing comes before the tests, so that switching the setting off also removes the lines
    // already drawn.
    board->LineImageClear();
    if (!GameSetting::outeLinePrint.Get() || !IsPersonToMove() || gameEnd) return;
    for (const Te& check : lastOute) board->ShowCheckLine(check._from, check._to);
}

void GameMoveController::CheckTarget() {
    if (!CurrentProblem()) BeginnerAids::ShowTargets(*board, gameProgram.kyokumen, IsViewerSente());
}

void GameMoveController::Flip() {
    FlipMode = !FlipMode;
    // Each flip inverts the labels: with Black near, unflipped passes true and flipped passes
    // false.
    ShowSideLabels(IsBlackNear() != FlipMode);
}

REGISTER_QML_TYPE(GameMoveController)
#include "moc_game_move_controller.cpp"
