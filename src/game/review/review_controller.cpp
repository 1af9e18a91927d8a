/*
 * Replays a recorded game and lets the user play on from any position before its end. The replay
 * has its own state, kifuPlayGameProgram and kifuPlayLog, whose length is the current move;
 * ReplayMove and TakeBackMove change them, and OnReplayed then brings the screen into line.
 * KansouRestart copies that position into the live game and turns on PlayMode, after which taps,
 * engine and undo go to GameMoveController and replaying is refused. GameEnd joins both parts into
 * one record to save.
 */
#include "game/review/review_controller.h"

#include "app/shell/shogi_singleton.h"
#include "platform/log.h"

namespace {
constexpr int kResumedGameType = 1;
}

void ReviewController::OpenRecord(const KifuData& game, int startTurn) {
    record = game;
    kifuPlayGameProgram = GameProgram();
    kifuPlayLog.clear();
    playerTypes = {PlayerType::Player, PlayerType::Player};
    // The opponent takes the seat the user did not have: with order 1 that is seat 0, otherwise
    // seat 1.
    playerTypes[record.order == 1 ? 0 : 1] = PlayerType(record.level);
    DisplaySetUp();

    const QStringList levels = ShogiSingleton::PlayerStrings().mid(1);
    cpuLevelDd->SetOptions(levels);
    // A level of -1, as between two persons, selects the first entry instead of an index outside
    // the list.
    cpuLevelDd->SetValue(std::clamp<int>(record.level, 0, levels.size() - 1));

    while (kifuPlayTurn() < std::min(startTurn, RecordLength())) ReplayMove();
    // Called once after the loop, so the moves on the way to startTurn are not drawn.
    OnReplayed();
    AllowVideoUndos();
}

void ReviewController::FrameStep(float frameTime) {
    GameMoveController::FrameStep(frameTime);
    ShowTurnCount(PlayMode() ? gameTurn() : kifuPlayTurn());
}

void ReviewController::OnPanelTapped(PanelNode* node) {
    if (PlayMode()) GameMoveController::OnPanelTapped(node);
}

void ReviewController::AI_Start() {
    // During replay the engine must not answer, since the moves come from the record.
    if (PlayMode()) GameMoveController::AI_Start();
}

bool ReviewController::MayReplay() const {
    if (PlayMode()) Log::Info("対局中に棋譜再生はできません");
    return !PlayMode() && !animating;
}

Te ReviewController::ReplayMove() {
    auto& [kyokumen, side, repetitions] = kifuPlayGameProgram;
    // The length of kifuPlayLog is the index of the next move: after 4 moves, at(4) is the fifth.
    // The normalized move is the one stored, because TakeBackMove hands it to Back.
    const Te te = kyokumen.Normalize(record.kifu.at(kifuPlayLog.size()));
    kyokumen.Move(side, te);
    side = 1 - side;
    return kifuPlayLog.emplace_back(te);
}

Te ReviewController::TakeBackMove() {
    auto& [kyokumen, side, repetitions] = kifuPlayGameProgram;
    const Te te = kifuPlayLog.back();
    kifuPlayLog.pop_back();
    // Mirrors ReplayMove in reverse: the side is switched first, so that Back gets the side that
    // made the move.
    side = 1 - side;
    kyokumen.Back(side, te);
    return te;
}

void ReviewController::NextTurn() {
    if (!MayReplay() || kifuPlayTurn() >= RecordLength()) return;
    SlideForward(ReplayMove(), [this](const Te&) { OnReplayed(); });
}

void ReviewController::BackTurn() {
    if (PlayMode()) return Matta();
    if (!animating && !kifuPlayLog.empty()) Run(StepBack());
}

Routine ReviewController::StepBack() {
    // The replay state is already one move back while the piece slides; the board is redrawn from
    // it afterwards.
    co_await SlideBack(TakeBackMove());
    OnReplayed();
}

void ReviewController::SkipToTurn() {
    bool isNumber = false;
    const int target = skipTurnField->Text().toInt(&isNumber);
    if (isNumber) SkipToTurn(target);
}

void ReviewController::SkipToTurn(int targetTurn) {
    if (!MayReplay()) return;
    // Keeps both loops within the record: in a game of 120 moves, 999 leads to 120 and -5 to 0. At
    // most one of the loops then has work to do.
    targetTurn = std::clamp(targetTurn, 0, RecordLength());
    while (kifuPlayTurn() < targetTurn) ReplayMove();
    while (kifuPlayTurn() > targetTurn) TakeBackMove();
    OnReplayed();
}

void ReviewController::OnReplayed() {
    BoardRewrite(kifuPlayGameProgram);
    board->HighlightLastMove(kifuPlayLog);
    kifuPlayTurnText->SetText(QString("%1 / %2").arg(kifuPlayTurn()).arg(RecordLength()));
    SetAtRecordEnd(kifuPlayTurn() == RecordLength());
}

void ReviewController::PlayerTypeInitialize() {
    playerTypes = {PlayerType::Player, PlayerType::Player};
    // With BattleType() at 0 the computer gets the seat opposite the user's; any other value
    // leaves two persons.
    if (BattleType() == 0) playerTypes[record.order == 0 ? 1 : 0] = PlayerType(kansouCPU);
}

void ReviewController::KansouRestart() {
    if (PlayMode() || animating || AtRecordEnd()) return;
    // Replayed moves use up part of the limit: a maxTurn of 500 resumed at move 120 leaves 380.
    maxTurn -= kifuPlayTurn();
    CPUlevelSet();
    GameMoveController::StartStep();
    // The engine receives the replayed moves, so that it starts from the same position as the
    // board.
    AI_SetUp(kifuPlayLog);
    gameProgram.kyokumen = kifuPlayGameProgram.kyokumen;
    gameProgram.gameSengo = kifuPlayGameProgram.gameSengo;
    board->SeatHands();
    TeBufUpdate();
    BoardRewrite();

    SetPlayMode(true);
    kifuLocalUserData.reset();
    LastOuteUpdate(1 - gameProgram.gameSengo);
    sengoOffsetMode = gameProgram.gameSengo == 1;
    // With side 1 to move, the last replayed move goes in front, so that side 0's moves keep the
    // even places in log.
    if (sengoOffsetMode) log.push_back(kifuPlayLog.back());
    SituationGaugeActiveSet();
    startEffect->SetActive(true);
    NextTurnStart();
}

int ReviewController::GameEnd(int loser, bool resignation, bool sennchite) {
    const int outcome = GameMoveController::GameEnd(loser, resignation, sennchite);
    if (outcome == GameResult::AlreadyOver) return outcome;

    std::vector<Te> moves = kifuPlayLog;
    // The fixed moves at the head of log are already in kifuPlayLog and would otherwise appear
    // twice. With 41 replayed moves, one fixed move and a log of 11, the record has 41 + 10 = 51.
    moves.insert(moves.end(), log.begin() + FixedMoves(), log.end());
    const KifuLocalUserData game = NewSavedGame(moves, AreBothPersons() ? -1 : kansouCPU, outcome, PlayTime(),
                                                GameResult{loser, resignation, sennchite}.Finish());
    OfferSave(game);
    SendEngineWaits(game.level, loser, game.time, game.unique, kResumedGameType);
    Log::Info("感想戦対局終了");
    return outcome;
}

void ReviewController::UserKifuCheckButton() {
    // During replay no finished game has filled kifuLocalUserData, so it is built from the opened
    // record. One that is already saved is not built again.
    if (!PlayMode() && !RecordSaved()) {
        // Only an online record names its players. Its level is the opponent's rank, whereas a slot's is
        // the computer's.
        const int level = record.player2Name.isEmpty() ? record.level : -1;
        kifuLocalUserData = NewSavedGame(record.kifu, level, record.result, record.time, record.unique);
        // Both dates are taken from the record, so that saving a copy does not change when the
        // game was played.
        kifuLocalUserData->insertDatetime = kifuLocalUserData->insertDate = record.insertDataTtime;
        // The saved choice says nothing about the side of an online game.
        kifuLocalUserData->order = record.order;
    }
    GameMoveController::UserKifuCheckButton();
}

void ReviewController::UserKifuSaveSuccess() {
    if (PlayMode()) return GameMoveController::UserKifuSaveSuccess();
    // Marks the opened record as saved, which keeps UserKifuCheckButton from preparing it a second
    // time.
    SetRecordSaved(true);
    kifuLocalUserData.reset();
}

REGISTER_QML_TYPE(ReviewController)
#include "moc_review_controller.cpp"
