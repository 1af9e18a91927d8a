#pragma once

#include "screens/backup/backup_dialog.h"

// Judges one field of the registration when its editing ends.
class SaveDataInputChack : public Behaviour {
    Q_OBJECT

public:
    enum InputType { Name, Pass };
    Q_ENUM(InputType)

    SCENE_VALUE(InputType, inputType, Name)
    SCENE_REF(InputFieldView, inputField)
    SCENE_REF(BackupMessage, message)
    // The field's text may be sent.
    VIEW_PROPERTY(bool, ok, OK, false)

public:
    void Clear();

protected:
    void Awake() override;

private:
    void EndChack();
    Routine TextChack();
    void ForgetVerdict();
};

// Registers a backup under an ID and a password.
class SaveDataSend : public BackupDialog {
    Q_OBJECT
    SCENE_REF(SaveDataInputChack, idChack)
    SCENE_REF(SaveDataInputChack, passChack)
    // Says that the backup was made but the device could not keep it, and why.
    SCENE_REF(DialogOpenClose, notStoredDialog)
    VIEW_PROPERTY(QString, notStoredText, NotStoredText, QString())

public:
    Q_INVOKABLE void SaveDataSendButton();

protected:
    void Awake() override;
    void Reset() override;

private:
    void InputChack() { SetOK(idChack->OK() && passChack->OK()); }
    void Registered();
};
