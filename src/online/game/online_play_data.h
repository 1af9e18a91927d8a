#pragma once

#include "platform/scene_object.h"

// For developers: the stored statistics of online play as a text, on a panel of their own.
class OnlinePlayData : public SceneObject {
    Q_OBJECT
    VIEW_PROPERTY(QString, text, Text, QString())
    // The panel that shows the text.
    SCENE_REF(SceneObject, obj)

public:
    // Each press adds the figures as they stand now under those of the last.
    Q_INVOKABLE void ShowData();
    Q_INVOKABLE void OnOff();
};
