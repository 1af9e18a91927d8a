#pragma once

#include "persistence/wire/statistics_records.h"
#include "platform/scene_object.h"

// A player's place and score: a row of the rankings, or the own-rank panel. RankingRow.qml is its look.
class RankingItem : public SceneObject {
    Q_OBJECT
    VIEW_PROPERTY(QString, generateId, GenerateId, QString())
    // 1 to 3 show a medal in place of the text.
    VIEW_PROPERTY(int, rank, Rank, 0)
    VIEW_PROPERTY(QString, rankText, RankText, "---")
    VIEW_PROPERTY(QString, scoreText, ScoreText, "---")
    VIEW_PROPERTY(QString, nameText, NameText, QString())
    VIEW_PROPERTY(QString, languageMark, LanguageMark, QString())
    VIEW_PROPERTY(bool, own, Own, false)

public:
    void SetInfo(int place, const BM::RankingDto& row);
};
