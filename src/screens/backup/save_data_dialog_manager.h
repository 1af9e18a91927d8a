#pragma once

#include "app/ui/dialog_open_close.h"

// The backup's entry in the settings: it leads to the registration or, once there is a backup, to its change.
class SaveDataDialogManager : public Behaviour {
    Q_OBJECT
    SCENE_REF(DialogOpenClose, saveDialog)
    SCENE_REF(DialogOpenClose, saveChangeDialog)
    VIEW_PROPERTY(QString, saveButtonText, SaveButtonText, QString())
    // Empty without a backup.
    VIEW_PROPERTY(QString, nowID, NowID, QString())

public:
    Q_INVOKABLE void ChangeText();
    Q_INVOKABLE void SelectDialog();

protected:
    void Awake() override;
};
