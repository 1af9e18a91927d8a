#pragma once

#include "platform/scene_object.h"

// Opens one link, for a button to call.
class OpenUrl : public SceneObject {
    Q_OBJECT
    SCENE_VALUE(QString, url, QString())

public:
    Q_INVOKABLE void Open();
};
