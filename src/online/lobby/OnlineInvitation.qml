import QtQuick
import Matsukaze

OnlineInductionDialog {
    id: root

    anchors.fill: parent
    z: 10
    dialog: question

    ConfirmDialog { id: question; objectName: "invitation"; title: qsTrId("title.online"); text: root.message; onAccepted: root.YesButton() }
}
