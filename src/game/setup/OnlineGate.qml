import QtQuick
import Matsukaze

// The dialogs that may stand between a player and an online game.
SetUpManager {
    id: root

    anchors.fill: parent
    z: 10
    registerNameDialog: naming
    registerInputField: naming.field
    onlinePenaltyDialog: penalty
    maintenanceDialog: maintenance
    updateDialog: update
    socialSignInDialog: signIn
    ngUserDialog: barred
    ngUserMessageText: barred.message
    ngUserDateTimeText: barredDate

    NameDialog { id: naming; onSubmitted: root.NameRegistration() }
    MessageDialog { id: penalty; objectName: "penaltyDialog"; title: qsTrId("lobby.locked"); text: qsTrId("lobby.lockedText"); LockCountdown {} }
    MaintenanceDialog { id: maintenance }
    UpdateDialog { id: update }
    Dialog {
        id: signIn
        objectName: "signInDialog"
        title: qsTrId("lobby.signIn")

        Paragraph { text: qsTrId("lobby.signInText") }

        buttons: [
            PushButton { objectName: "cancel"; text: qsTrId("common.cancel"); onClicked: signIn.Close() },
            PushButton { objectName: "signIn"; sprite: "icons/person"; text: qsTrId("lobby.signIn"); tint: Theme.main; onClicked: root.SocialSignIn() }
        ]
    }
    MessageDialog {
        id: barred
        objectName: "barredDialog"
        title: qsTrId("lobby.locked")
        Paragraph { id: barredDate; objectName: "date"; color: Theme.softInk; fontSize: Theme.bodyText }
    }
}
