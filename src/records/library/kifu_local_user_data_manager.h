#pragma once

#include "kifu/store/saved_games.h"
#include "platform/behaviour.h"
#include "platform/views/input_field_view.h"
#include "platform/views/text_view.h"
#include "records/library/kifu_item.h"

// The list of saved games, in which one is selected to be renamed, deleted, exported or replayed.
// SavedGameList.qml is its look; its screen does the replaying and exporting.
class KifuLocalUserDataManager : public Behaviour, public SavedGames {
    Q_OBJECT
    SCENE_REF(QQmlComponent, kifuItemOriginal)
    SCENE_REF(QQuickItem, content)
    SCENE_REF(InputFieldView, inputField)
    SCENE_REF(TextView, kifuDataNumText)
    SCENE_REF(SceneObject, noneKifuDataText)
    SCENE_REF(SceneObject, kifuExtentionDialog)
    SCENE_REF(SceneObject, debugObject)
    SCENE_REF(InputFieldView, debugLodeIDText)
    // More slots can still be bought.
    VIEW_PROPERTY(bool, extensible, Extensible, true)

public:
    // The selected slot and its game.
    int nowKifuNum = 1;
    std::optional<KifuData> nowKifuData;

    void GenerateKifuSlot();
    Q_INVOKABLE void KifuTextRefresh();

    Q_INVOKABLE void KifuSlotTap(int slot);
    Q_INVOKABLE void ReplayButton(int slot);
    Q_INVOKABLE void SetExportButton(int slot) { emit exportChosen(slot); }
    // These two act on the selected slot.
    Q_INVOKABLE void KifuCommentSetButton();
    Q_INVOKABLE void KifuDeleteButton();
    Q_INVOKABLE void KifuExtentionButton();
    // For developers: shows the server's record with the typed id in place of the list.
    Q_INVOKABLE void LodeKifuData();

signals:
    // nowKifuData is to be replayed.
    void replayChosen();
    void exportChosen(int slot);

protected:
    void Start() override;

private:
    void ClearRows();
    // A slot that holds something other than a legal game has a row too, so that it can be deleted.
    void AddRow(int slot, const std::optional<KifuData>& game);

    QList<KifuItem*> kifuItemList;
    std::optional<KifuData> debugKifuData;
};
