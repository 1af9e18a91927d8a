#pragma once

#include "platform/scene_object.h"

// One recent online result, as a mark above the opponent's rank.
class PlayHistory : public SceneObject {
    Q_OBJECT
    VIEW_PROPERTY(QString, mark, Mark, QString())
    VIEW_PROPERTY(QString, rankText, RankText, QString())
    // Lost by disconnection, which is shown in red.
    VIEW_PROPERTY(bool, disconnected, Disconnected, false)

public:
    // 0 is a win, 1 a loss, 2 a draw and 3 a loss by disconnection.
    void Initialize(const QString& enemyRankString, int result);
};

// The marks of a battle log, oldest first; RecentResults.qml gives it its look.
class PlayHistoryRow : public SceneObject {
    Q_OBJECT
    SCENE_REF(QQmlComponent, playHistoryOriginal)
    SCENE_REF(QQuickItem, markParent)

public:
    // The log may be another player's: malformed entries are skipped, ranks clamped and at most ten shown.
    Q_INVOKABLE void Show(const QString& battleLog);

private:
    QList<PlayHistory*> playHistoryList;
};
