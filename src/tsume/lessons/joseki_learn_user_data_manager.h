#pragma once

#include "platform/views/scroll_list_view.h"
#include "tsume/lessons/joseki_learn_set_up_manager.h"

// The list of lessons under their chapters' headers.
class JosekiLearnUserDataManager : public Behaviour {
    Q_OBJECT
    SCENE_REF(JosekiLearnSetUpManager, kifuPlaySetUpManager)
    SCENE_REF(ScrollListView, list)
    // A JosekiLearnItem, and a text.
    SCENE_REF(QQmlComponent, kifuItemOriginal)
    SCENE_REF(QQmlComponent, chapterOriginal)
    SCENE_REF(TextView, kifuDataNumText)
    SCENE_REF(SceneObject, noneKifuDataText)
    // The position of the selected lesson; -1 for none.
    VIEW_PROPERTY(int, nowKifuNum, NowKifuNum, -1)

public:
    Q_INVOKABLE void KifuSlotTap(int number);
    // Selects the lesson and opens it at once.
    Q_INVOKABLE void ReplayButton(int num);

protected:
    void Start() override { GenerateKifuSlot(); }

private:
    void GenerateKifuSlot();
    void KifuTextRefresh(int slotCount);
};
