#pragma once

#include "kifu/codec/kifu_data.h"
#include "platform/scene_object.h"

// One row of the saved games; SavedGameRow.qml is its look.
class KifuItem : public SceneObject {
    Q_OBJECT
    // Its slot.
    VIEW_PROPERTY(int, kifuNumber, KifuNumber, 0)
    VIEW_PROPERTY(QString, titleText, TitleText, QString())
    VIEW_PROPERTY(QString, levelText, LevelText, QString())
    VIEW_PROPERTY(QString, tebanText, TebanText, QString())
    VIEW_PROPERTY(QString, tesuuText, TesuuText, QString())
    VIEW_PROPERTY(QString, winText, WinText, QString())
    VIEW_PROPERTY(QString, daylText, DaylText, QString())
    VIEW_PROPERTY(bool, won, Won, false)
    VIEW_PROPERTY(bool, checkBox, CheckBox, false)
    // Its slot holds something other than a legal game, which can only be deleted.
    VIEW_PROPERTY(bool, damaged, Damaged, false)

public:
    void Initialize(int slot, const KifuData& game, bool selected);
    void InitializeDamaged(int slot, bool selected);
};
