#pragma once

#include "platform/views/input_field_view.h"

// The dialog that asks for the title of a saved game, and its four answers; KifuSaveDialogs.qml is its look.
class KifuSaveView : public SceneObject {
    Q_OBJECT
    SCENE_REF(SceneObject, kifuResultDialog)
    SCENE_REF(InputFieldView, kifuTitleInputField)
    SCENE_REF(SceneObject, kifuResultDialogInputNull)
    SCENE_REF(SceneObject, kifuResultDialogFull)
    SCENE_REF(SceneObject, kifuResultDialogSuccess)
    SCENE_REF(SceneObject, kifuResultDialogNotWritten)
    // Why the last save could not be written.
    VIEW_PROPERTY(QString, notWrittenText, NotWrittenText, QString())
};
