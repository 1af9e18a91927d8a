#include "records/replay/kifu_play.h"

void KifuPlay::StartStep() {
    if (!kifuData) return KifuSetUpScene();
    SetRecordTitle(kifuData->title);
    Initialize(*kifuData, id, 0, static_cast<int>(kifuData->kifu.size()));
    EvaluateWholeGame();
}

// So that the graph has a point for the moves that are jumped over too.
void KifuPlay::EvaluateWholeGame() {
    for (int turn = 1; turn <= lastTurnInt; ++turn) {
        SkipQuietly(record.kifu, turn);
        SituationWrite();
    }
    SkipToGameStartTurn();
}

void KifuPlay::OnReplayed() {
    ReplayController::OnReplayed();
    if (situationManager_oldVer) situationManager_oldVer->SituationGraphWrite(gameTurn());
}

REGISTER_QML_TYPE(KifuPlay)
#include "moc_kifu_play.cpp"
