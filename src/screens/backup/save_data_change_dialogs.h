#pragma once

#include "screens/backup/backup_dialog.h"
#include "takeover/takeover_custom.h"

// A dialog that changes one of a backup's credentials, given its password.
class SaveDataChangeDialog : public BackupDialog {
    Q_OBJECT
    SCENE_REF(InputFieldView, newValue)
    SCENE_REF(InputFieldView, password)
    SCENE_REF(BackupMessage, message)

protected:
    void Awake() override;
    void Reset() override;
    // Asks the server about two filled fields, and ends with a message or with the button uncovered.
    virtual Routine TextChack() = 0;
    Routine PasswordChack(Trilingual refusal);

    // The handlers of the change itself.
    BM::TakeoverCustom::Handler Changed();
    OnFailure NotChanged();
    // Whether the device keeps a copy of what changes.
    virtual bool StoresHere() const = 0;

private:
    void Chack();
    void ErrerMessageOff();
};

class SaveDataIDDialog : public SaveDataChangeDialog {
    Q_OBJECT

public:
    Q_INVOKABLE void UpdateNameButton();

protected:
    void Reset() override;
    Routine TextChack() override;
    bool StoresHere() const override { return true; }
};

class SaveDataPassDialog : public SaveDataChangeDialog {
    Q_OBJECT

public:
    Q_INVOKABLE void UpdatePassButton();

protected:
    Routine TextChack() override;
    bool StoresHere() const override { return false; }
};
