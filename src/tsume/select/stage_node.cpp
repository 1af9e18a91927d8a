/*
 * Fills a stage button from the saved progress: star, lock and best time.
 */
#include "tsume/select/stage_node.h"

#include "app/l10n/time_text.h"
#include "persistence/storage/save_data.h"

void StageNode::SetInfo(int stageNum) {
    const int cleared = SaveData::StageClear.Get(), best = SaveData::BestScoreLoad(stageNum);
    SetStageNum(stageNum);
    SetStar(stageNum <= cleared);
    // With 5 stages cleared, stage 6 is open and stage 7 locked.
    SetInteractable(stageNum - 1 <= cleared || SaveData::DebugMode);
    SetBestTimeText(best != 0 || Star() ? TimeText::GetTimeString(best, true) : QString());
}

REGISTER_QML_TYPE(StageNode)
#include "moc_stage_node.cpp"
