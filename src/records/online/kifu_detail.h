#pragma once

#include "persistence/wire/game_records.h"
#include "platform/scene_object.h"

// All that is known of one online game. RecordDetailDialog.qml is its look.
class KifuDetail : public SceneObject {
    Q_OBJECT
    SCENE_REF(SceneObject, dialog)
    VIEW_PROPERTY(QString, datetime, Datetime, QString())
    VIEW_PROPERTY(QString, enemyName, EnemyName, QString())
    VIEW_PROPERTY(QString, enemyRank, EnemyRank, QString())
    VIEW_PROPERTY(QString, winName, WinName, QString())
    VIEW_PROPERTY(QString, playCount, PlayCount, QString())
    VIEW_PROPERTY(QString, playTime, PlayTime, QString())
    // The last three strategies and castles of the game, the last first; each has an `id` and a `name`.
    VIEW_PROPERTY(QVariantList, senpou, Senpou, QVariantList())
    VIEW_PROPERTY(QVariantList, kakoi, Kakoi, QVariantList())

public:
    // Also opens the dialog.
    void SetInfo(const OnlineRecordDto& game);
    Q_INVOKABLE void SenkeiKifuOpen(int senkeiId);
};
