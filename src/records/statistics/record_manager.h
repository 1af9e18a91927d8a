#pragma once

#include "app/ui/page_controller.h"
#include "records/statistics/record_figures.h"

// The results against one level.
class RecordNode : public SceneObject {
    Q_OBJECT
    // The level, the wins, the losses, the draws and the ratio.
    VIEW_PROPERTY(QStringList, cells, Cells, QStringList())
    VIEW_PROPERTY(bool, played, Played, false)

public:
    void SetInfo(const RecordData& record);
};

// The scene Record: the results against the computer, with the online figures on further pages.
class RecordManager : public Behaviour {
    Q_OBJECT
    SCENE_REF(QQmlComponent, rowPrefab)
    SCENE_REF(QQuickItem, content)

public:
    Q_INVOKABLE void DeleteLogData();
    Q_INVOKABLE void MyPageSceneButton();
    Q_INVOKABLE void SenkeiRanking();
    Q_INVOKABLE void OpenOnlineRecordScene();
    Q_INVOKABLE void TitleButton();

protected:
    void Start() override { BoardWrite(); }

private:
    void BoardWrite();
};

// Says whether the pager is at an offline or an online page; only the former can be deleted.
class RecodeOnOffLineText : public Behaviour {
    Q_OBJECT
    SCENE_REF(PageController, pageController)
    SCENE_REF(SceneObject, dataDeleteObj)
    SCENE_VALUE(int, offlineMaxPage, 0)
    VIEW_PROPERTY(QString, text, Text, QString())

protected:
    void Step(float frameTime) override;
};
