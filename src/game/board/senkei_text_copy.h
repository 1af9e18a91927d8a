#pragma once

#include "platform/scene_object.h"

// A lasting copy of an opening's name, made where its template stands each time that an opening is
// recognised. OpeningCopy.qml is its look; nothing moves or removes a copy once it is made.
class SenkeiTextCopy : public SceneObject {
    Q_OBJECT
    VIEW_PROPERTY(QString, text, Text, QString())
};
