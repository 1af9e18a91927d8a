#include "records/replay/kifu_play.h"

#include "app/shell/scene_changer.h"

void KifuPlay::StartStep() {
    if (!kifuData) return KifuSetUpScene();
    record = *kifuData;
    GameControllerBase::StartStep();
    SetRecordTitle(record.title);
    idText->SetText("ID : " + QString::number(id));
    BoardRewrite();
    Refresh();
}

void KifuPlay::PlayerTypeInitialize() {
    playerTypes = {PlayerType::Player, PlayerType(record.level)};
    if (record.order != 0) std::swap(playerTypes[0], playerTypes[1]);
}

void KifuPlay::NextTurn() {
    if (animating) return;
    if (playTurn() < RecordLength()) Move(NextMove());
    RestartHint();
}

void KifuPlay::MoveFinish(const Te& te) {
    GameControllerBase::MoveFinish(te);
    Refresh();
    SetAtRecordEnd(playTurn() == RecordLength());
}

Te KifuPlay::TakeBack() {
    const Te te = log.back();
    log.pop_back();
    SwitchSide();
    gameProgram.kyokumen.Back(gameProgram.gameSengo, te);
    SetAtRecordEnd(false);
    return te;
}

void KifuPlay::BackTurn() {
    if (animating || log.empty()) return;
    Run(StepBack());
    RestartHint();
}

Routine KifuPlay::StepBack() {
    co_await SlideBack(TakeBack());
    BoardRewrite();
    Refresh();
}

void KifuPlay::SkipToTurn() {
    bool isNumber = false;
    if (const int typed = skipTurnField->Text().toInt(&isNumber); isNumber) SkipToTurn(typed);
}

void KifuPlay::SkipToTurn(int targetTurn) {
    if (animating || !kifuData) return;
    targetTurn = std::clamp(targetTurn, 0, RecordLength());
    while (playTurn() > targetTurn) TakeBack();
    while (playTurn() < targetTurn) {
        gameProgram.kyokumen.Move(gameProgram.gameSengo, log.emplace_back(NextMove()));
        SwitchSide();
        // The graph has a point for the moves that are jumped over too.
        SituationWrite();
    }
    BoardRewrite();
    Refresh();
}

void KifuPlay::Refresh() {
    turnText->SetText(QString("%1 / %2").arg(playTurn()).arg(RecordLength()));
    log.empty() ? board->ClearHighlight() : board->HighlightMove(log.back());
    SituationWrite();
    if (situationManager_oldVer) situationManager_oldVer->SituationGraphWrite(playTurn());
}

void KifuPlay::RestartHint() {
    underButtonAnimator->SetActive(false);
    underButtonAnimator->SetActive(true);
}

void KifuPlay::Retry() {
    SceneChanger::FadeOffFlg = true;
    Scenes::Instance().Load("KifuPlay");
}

REGISTER_QML_TYPE(KifuPlay)
#include "moc_kifu_play.cpp"
