/*
 * Keeps one evaluation for each move count, shows the latest on the bar, and passes the log to the
 * dialog when the graph is wanted. Move counts from 5000 on still move the bar but are neither
 * logged nor drawn.
 */
#include "game/board/situation_manager_oldver.h"

void SituationManager_Oldver::SituationWrite(int moves, int valueForBlack, bool boardTurned) {
    if (!situationBar) return;
    if (moves < situationPointLogMax) situationPointLog[moves] = valueForBlack;
    const float lead = static_cast<float>(valueForBlack) / situationPointMax;
    // Level is half full. A value of 1500 is a lead of 0.25, which fills the bar to 0.25, or to
    // 0.75 when the board is turned; leads beyond 6000 stay at the ends.
    situationBar->SetFillAmount(std::clamp(0.5f + (boardTurned ? lead : -lead), 0.0f, 1.0f));
}

void SituationManager_Oldver::SituationGraphWrite(int moves) {
    if (moves < situationPointLogMax) situationGraphDialog->Print(situationPointLog, moves);
}

void SituationManager_Oldver::SituationGraphDialogOpen(int moves) {
    situationGraphDialog->SetActive(true);
    SituationGraphWrite(moves);
}

REGISTER_QML_TYPE(SituationManager_Oldver)
#include "moc_situation_manager_oldver.cpp"
