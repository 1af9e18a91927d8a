#pragma once

#include "platform/scene_object.h"

// For developers: the stored statistics of online play as a text.
class OnlinePlayData : public SceneObject {
    Q_OBJECT
    VIEW_PROPERTY(QString, text, Text, QString())

public:
    Q_INVOKABLE void ShowData();
};
