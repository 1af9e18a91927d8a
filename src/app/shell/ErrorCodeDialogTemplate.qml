import QtQuick
import Matsukaze

ErrorCodeDialog {
    id: root
    objectName: "errorDialog"
    anchors.fill: parent
    z: 100
    errorCodeText: code
    messageText: message
    // What the player reads.
    readonly property string text: message.text

    Dialog {
        active: true
        title: qsTrId("error.title")

        Paragraph { id: message; objectName: "message"; text: qsTrId("error.message") }
        Paragraph { id: code; objectName: "code"; bold: true; color: Theme.main }

        buttons: PushButton { objectName: "ok"; text: qsTrId("error.toTitle"); tint: Theme.main; onClicked: root.ChangeScene() }
    }
}
