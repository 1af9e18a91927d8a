import QtQuick
import Matsukaze

ErrorCodeDialog {
    id: root
    objectName: "errorDialog"
    anchors.fill: parent
    z: 100
    errorCodeText: code

    Dialog {
        active: true
        title: qsTrId("error.title")

        Paragraph { text: qsTrId("error.message") }
        Paragraph { id: code; objectName: "code"; bold: true; color: Theme.main }

        buttons: PushButton { objectName: "ok"; text: qsTrId("error.toTitle"); tint: Theme.main; onClicked: root.ChangeScene() }
    }
}
