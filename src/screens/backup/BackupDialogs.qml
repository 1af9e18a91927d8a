import QtQuick
import Matsukaze

// The backup's menu and all that it leads to.
SaveDataDialogManager {
    id: root

    // The topmost dialog that is open, for the back key.
    readonly property SceneObject topmost:
        [restored, restoreFailed, done, failed, restoreForm, idForm, passwordForm, registerForm, changeMenu].find(d => d.active) ?? menu

    function open() { menu.Open() }

    anchors.fill: parent
    z: 10
    saveDialog: registerForm
    saveChangeDialog: changeMenu

    component Note: Paragraph { fontSize: Theme.bodyText; align: Text.AlignLeft }
    component Choice: PushButton { width: parent.width }
    component CurrentId: Paragraph { bold: true; color: Theme.pine }

    Dialog {
        id: menu
        objectName: "backupMenu"
        title: qsTrId("backup.title")
        opacity: root.topmost === menu ? 1 : 0

        FieldLabel { text: qsTrId("backup.thisDevice") }
        Note { text: root.nowID === "" ? qsTrId("backup.about") : qsTrId("backup.registered").arg(root.nowID) }
        Choice { objectName: "save"; tint: Theme.main; sprite: "icons/cloud"; text: root.saveButtonText; onClicked: root.SelectDialog() }
        Divider { width: parent.width }
        FieldLabel { text: qsTrId("backup.otherDevice") }
        Note { text: qsTrId("backup.aboutRestore") }
        Choice { objectName: "restore"; tint: Theme.pine; sprite: "icons/refresh"; text: qsTrId("backup.restore"); onClicked: restoreForm.Open() }

        buttons: PushButton { objectName: "close"; text: qsTrId("common.close"); onClicked: menu.Close() }
    }

    SaveDataSend {
        id: registration
        dialog: registerForm
        completeDialog: done
        failureDialog: failed
        notStoredDialog: notStored
        idChack: SaveDataInputChack { parent: registration; inputField: firstId.field; message: idStatus }
        passChack: SaveDataInputChack { parent: registration; inputType: SaveDataInputChack.Pass; inputField: firstPassword.field; message: passwordStatus }
    }
    BackupForm {
        id: registerForm
        objectName: "register"
        title: qsTrId("backup.registerTitle")
        sendText: qsTrId("backup.register")
        ready: registration.ok
        waiting: registration.sending
        onSubmitted: registration.SaveDataSendButton()

        Note { text: qsTrId("backup.registerNote") }
        CredentialField { id: firstId; BackupStatus { id: idStatus; objectName: "idStatus" } }
        CredentialField { id: firstPassword; secret: true; BackupStatus { id: passwordStatus; objectName: "passwordStatus" } }
    }

    Dialog {
        id: changeMenu
        objectName: "changeMenu"
        title: qsTrId("backup.changeTitle")

        CurrentId { text: qsTrId("backup.currentId").arg(root.nowID) }
        Choice { objectName: "id"; sprite: "icons/pencil"; text: qsTrId("backup.changeId"); onClicked: { changeMenu.active = false; idForm.Open() } }
        Choice { objectName: "password"; sprite: "icons/lock"; text: qsTrId("backup.changePassword"); onClicked: { changeMenu.active = false; passwordForm.Open() } }

        buttons: PushButton { objectName: "close"; text: qsTrId("common.back"); onClicked: changeMenu.Close() }
    }

    SaveDataIDDialog {
        id: idChange
        dialog: idForm
        completeDialog: done
        failureDialog: failed
        newValue: newId.field
        password: idPassword.field
        message: idChangeStatus
    }
    BackupForm {
        id: idForm
        objectName: "changeId"
        title: qsTrId("backup.changeId")
        sendText: qsTrId("backup.change")
        ready: idChange.ok
        waiting: idChange.sending
        onSubmitted: idChange.UpdateNameButton()

        CurrentId { text: qsTrId("backup.currentId").arg(root.nowID) }
        CredentialField { id: newId; label: qsTrId("backup.newId") }
        CredentialField { id: idPassword; secret: true; BackupStatus { id: idChangeStatus } }
    }

    SaveDataPassDialog {
        id: passwordChange
        dialog: passwordForm
        completeDialog: done
        failureDialog: failed
        newValue: newPassword.field
        password: oldPassword.field
        message: passwordChangeStatus
    }
    BackupForm {
        id: passwordForm
        objectName: "changePassword"
        title: qsTrId("backup.changePassword")
        sendText: qsTrId("backup.change")
        ready: passwordChange.ok
        waiting: passwordChange.sending
        onSubmitted: passwordChange.UpdatePassButton()

        CurrentId { text: qsTrId("backup.currentId").arg(root.nowID) }
        CredentialField { id: oldPassword; secret: true; label: qsTrId("backup.currentPassword") }
        CredentialField {
            id: newPassword
            secret: true
            label: qsTrId("backup.newPassword")
            field.objectName: "newPassword"
            BackupStatus { id: passwordChangeStatus }
        }
    }

    SaveDataReception {
        id: reception
        dialog: restoreForm
        completeDialog: restored
        failureDialog: restoreFailed
        idInput: restoreId.field
        passInput: restorePassword.field
        message: restoreStatus
    }
    BackupForm {
        id: restoreForm
        objectName: "restoreForm"
        title: qsTrId("backup.restore")
        sendText: qsTrId("backup.restoreNow")
        waiting: reception.sending
        onSubmitted: reception.InputChack()

        Note { text: qsTrId("backup.replaces"); bold: true; color: Theme.vermilion }
        Note { text: qsTrId("backup.notCarried"); fontSize: Theme.smallText; color: Theme.softInk }
        CredentialField { id: restoreId }
        CredentialField { id: restorePassword; secret: true; BackupStatus { id: restoreStatus } }
        Paragraph { text: reception.ver_text; align: Text.AlignRight; fontSize: Theme.smallText; color: Theme.softInk }
    }

    MessageDialog {
        id: done
        objectName: "backupDone"
        title: qsTrId("backup.doneTitle")
        text: qsTrId("backup.done")
        onActiveChanged: root.ChangeText()

        CurrentId { text: qsTrId("backup.currentId").arg(root.nowID) }
    }
    // The backup is made, and its uid waits in memory to be written: the menu offers to change it.
    MessageDialog { id: notStored; objectName: "backupNotStored"; title: qsTrId("error.title"); text: registration.notStoredText; onActiveChanged: root.ChangeText() }
    MessageDialog {
        id: failed
        objectName: "backupFailed"
        title: qsTrId("backup.failedTitle")
        text: registration.full ? qsTrId("backup.failedFull")
            : registration.busy ? qsTrId("backup.failedBusy")
            : qsTrId("backup.failed")
    }
    MessageDialog {
        id: restored
        objectName: "restored"
        title: qsTrId("backup.restoredTitle")
        text: qsTrId("backup.restored")
        onActiveChanged: active ? root.ChangeText() : reception.ReturnTitle()
    }
    MessageDialog {
        id: restoreFailed
        objectName: "restoreFailed"
        title: qsTrId("backup.restoreFailedTitle")
        text: reception.busy ? qsTrId("backup.restoreBusy")
            : reception.full ? qsTrId("backup.restoreFull")
            : reception.ver_receive_text === "" ? qsTrId("backup.restoreFailed")
            : qsTrId("backup.tooNew").arg(reception.ver_text).arg(reception.ver_receive_text)
    }
}
