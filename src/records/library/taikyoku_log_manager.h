#pragma once

#include "kifu/store/taikyoku_log.h"
#include "platform/behaviour.h"

// One row of the log panel.
class TaikyokuLogNode : public SceneObject {
    Q_OBJECT
    VIEW_PROPERTY(QString, date, Date, QString())
    VIEW_PROPERTY(QString, level, Level, QString())
    VIEW_PROPERTY(QString, sente, Sente, QString())
    VIEW_PROPERTY(QString, result, Result, QString())
    VIEW_PROPERTY(bool, won, Won, false)

public:
    void SetInfo(const TaikyokuLogData& entry);
};

// The panel with the newest games of the log, the newest lowest. GameLogPanel.qml is its look.
class TaikyokuLogManager : public Behaviour, public TaikyokuLog {
    Q_OBJECT
    SCENE_REF(QQmlComponent, rowPrefab)
    SCENE_REF(QQuickItem, content)
    // From one row to the next.
    SCENE_VALUE(float, interbal, 84)
    SCENE_VALUE(int, dataMax, 4)
    VIEW_PROPERTY(bool, empty, Empty, true)

public:
    // Runs whenever the panel is shown.
    Q_INVOKABLE void BoardWrite();

protected:
    void OnEnable() override { BoardWrite(); }

private:
    QList<TaikyokuLogNode*> rows;
};
