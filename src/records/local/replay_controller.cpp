/*
 * Steps forwards and backwards through a copy of a record, between firstTurnInt and lastTurnInt.
 * Initialize has to run first, since it sets the record and the bounds that the steps read.
 * Forward steps end in MoveFinish, backward ones run through BackTurning, and jumps go through
 * SkipToTurn; all three finish in OnReplayed, which refreshes the highlight and the counter.
 */
#include "records/local/replay_controller.h"

#include "app/shell/scene_changer.h"
#include "platform/scenes.h"

void ReplayController::Initialize(const KifuData& game, int id, int firstTurn, int lastTurn) {
    record = game;
    // The end is clamped first because the start is clamped against it: with 80 moves, a request
    // for 90 to 120 gives 80 and 80.
    lastTurnInt = std::clamp<int>(lastTurn, 0, record.kifu.size());
    firstTurnInt = std::clamp(firstTurn, 0, lastTurnInt);
    GameControllerBase::StartStep();
    if (idText) idText->SetText("ID : " + QString::number(id));
    SkipToGameStartTurn();
}

void ReplayController::PlayerTypeInitialize() {
    playerTypes.fill(PlayerType::Player);
    playerTypes[record.order == 0 ? 1 : 0] = PlayerType(record.level);
}

void ReplayController::NextTurn() {
    if (animating) return;
    if (gameTurn() < lastTurnInt) Move(NextMove());
    RestartButtonAnimation();
}

void ReplayController::MoveFinish(const Te& te) {
    GameControllerBase::MoveFinish(te);
    OnReplayed();
    if (gameTurn() >= lastTurnInt) KifuPlayEnd();
}

void ReplayController::BackTurn() {
    if (animating || gameTurn() <= firstTurnInt) return;
    kifuPlayEndDialog->SetActive(false);
    Run(BackTurning());
    RestartButtonAnimation();
}

Routine ReplayController::BackTurning() {
    // The move is taken back in the game before the slide starts; the board is redrawn only after
    // the slide.
    co_await SlideBack(TakeBackQuietly());
    BoardRewrite();
    OnReplayed();
}

void ReplayController::SkipToTurn() {
    bool isNumber = false;
    const int target = skipTurnField ? skipTurnField->Text().toInt(&isNumber) : 0;
    if (isNumber) SkipToTurn(target);
}

void ReplayController::SkipToTurn(int targetTurn) {
    if (animating) return;
    targetTurn = std::clamp(targetTurn, firstTurnInt, lastTurnInt);
    if (targetTurn < lastTurnInt) kifuPlayEndDialog->SetActive(false);
    SkipQuietly(record.kifu, targetTurn);
    BoardRewrite();
    OnReplayed();
}

void ReplayController::OnReplayed() {
    board->HighlightLastMove(log);
    // Counted within the stretch: ply 45 of a stretch from 40 to 60 reads 5 / 20.
    turnText->SetText(QString("%1 / %2").arg(gameTurn() - firstTurnInt).arg(lastTurnInt - firstTurnInt));
    SituationWrite();
}

void ReplayController::RestartButtonAnimation() {
    underButtonAnimator->SetActive(false);
    underButtonAnimator->SetActive(true);
}

void ReplayController::DebugButtonChange() {
    if (debugParent) debugParent->SetActive(!debugParent->IsActive());
}

void ReplayController::Retry() {
    SceneChanger::FadeOffFlg = true;
    Scenes::Instance().Load(Scenes::Instance().ActiveName());
}

REGISTER_QML_TYPE(ReplayController)
#include "moc_replay_controller.cpp"
