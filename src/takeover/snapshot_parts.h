#pragma once

#include "persistence/storage/save_data.h"

// The members of a backup that are more than one stored value. "Save" captures one and "Apply" writes it
// back, skipping the pieces that do not read.
namespace Snapshot {

// The newest games of the log travel as they are, the older ones only as counts for each level.
QStringList RecordDataSave();
void RecordDataApply(const QStringList& records);
QString TaikyokuLogDataSave();
void TaikyokuLogDataApply(const QString& log);

// No best times travel: every cleared stage gets the same one.
int StageClearSave(SaveData::Difficulty difficulty);
void StageClearApply(SaveData::Difficulty difficulty, int cleared);
QString AnswerStageSave(SaveData::Difficulty difficulty);
void AnswerStageApply(SaveData::Difficulty difficulty, const QString& stages);

void OnlineBattleLogApply(const QString& log);

QStringList OnlineIconBuySave();
void OnlineIconBuyApply(const QStringList& categories);

// Applying adds the id that this device had before.
QString GenerateIdHistorySave();
void GenerateIdHistoryApply(const QString& history);

int LargestEventId();
QStringList UserEventSave();
void UserEventApply(const QStringList& events);
// An event's id, "~" and one of the two stored texts of its box.
QString EventBoxSave(IndexedPreference<QString, int>::Load load);
// The two texts describe one box, so either both are written or neither.
void EventBoxesApply(const QString& rewardsTaken, const QString& slotsOpened);

}  // namespace Snapshot
