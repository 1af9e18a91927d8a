#pragma once

#include "platform/scene_object.h"

// One choice among a few that are all on show; ChoiceRow.qml gives it its look.
class ChoiceView : public SceneObject {
    Q_OBJECT
    VIEW_PROPERTY(QStringList, options, Options, QStringList())
    // The index of the chosen option; none is chosen while it is out of range.
    VIEW_PROPERTY(int, value, Value, -1)
    // Off where a choice may come to nothing: the value then changes only when its owner sets it.
    SCENE_VALUE(bool, takesChoice, true)

public:
    Q_INVOKABLE void Choose(int index);

signals:
    // By the player; valueChanged also tells of changes by code.
    void chosen(int index);
};
