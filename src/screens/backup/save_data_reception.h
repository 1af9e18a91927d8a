#pragma once

#include "persistence/webapi/web_answer.h"
#include "screens/backup/backup_dialog.h"

// Restores a backup on this device. Until its one write to the store, a failure or the closing of the dialog
// leaves the device as it was.
class SaveDataReception : public BackupDialog {
    Q_OBJECT
    SCENE_REF(InputFieldView, idInput)
    SCENE_REF(InputFieldView, passInput)
    SCENE_REF(BackupMessage, message)
    // The version of this game's save data, and that of a backup which it cannot restore.
    VIEW_PROPERTY(QString, ver_text, VerText, QString())
    VIEW_PROPERTY(QString, ver_receive_text, VerReceiveText, QString())

public:
    Q_INVOKABLE void InputChack();
    // The screen still shows the former player's settings, so a restore ends on the title.
    Q_INVOKABLE void ReturnTitle();

protected:
    void Reset() override;

private:
    Routine TextChack(QString name, QString password);
    Routine Transfer(QString name, QString password);
    template <typename Reply>
    void FailAfter(const WebAnswer<Reply>& answer);
};
