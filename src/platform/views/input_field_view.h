#pragma once

#include "platform/scene_object.h"

// A text that the player types; InputField.qml and InputArea.qml give it its look.
class InputFieldView : public SceneObject {
    Q_OBJECT
    VIEW_PROPERTY(QString, text, Text, QString(""))
    VIEW_PROPERTY(QString, placeholder, Placeholder, QString())
    // 0 is no limit.
    VIEW_PROPERTY(int, characterLimit, CharacterLimit, 0)
    VIEW_PROPERTY(bool, masked, Masked, false)
    VIEW_PROPERTY(bool, interactable, Interactable, true)

public:
    // What the player has made of the text.
    Q_INVOKABLE void Edit(const QString& typed);

signals:
    // By the player; textChanged also tells of changes by code.
    void edited(const QString& text);
    // Return was pressed or the field lost the focus.
    void editingEnded(const QString& text);
};
