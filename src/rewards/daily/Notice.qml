import QtQuick
import Matsukaze

NoticeManager {
    id: root

    anchors.fill: parent
    z: 10
    noticeDialog: dialog
    messageText: message.label
    shownToggle: neverAgain

    Dialog {
        id: dialog
        objectName: "notice"
        title: qsTrId("notice.title")
        waitsItsTurn: true

        LongText { id: message }
        CheckBox { id: neverAgain; objectName: "neverAgain"; anchors.horizontalCenter: parent.horizontalCenter; text: qsTrId("notice.neverAgain") }

        buttons: PushButton { objectName: "close"; text: qsTrId("common.close"); tint: Theme.main; onClicked: root.CloseButton() }
    }
}
