import QtQuick
import Matsukaze

Dialog {
    id: root

    signal accepted()

    objectName: "quitDialog"
    title: qsTrId("quit.title")

    Paragraph { text: qsTrId("quit.message") }
    ExitDialog {
        id: layout
        width: parent.width
        height: Theme.buttonHeight
        urlButton: link
        leftButton: no
        rightButton: yes

        PushButton { id: no; objectName: "no"; text: qsTrId("common.no"); onClicked: root.Close() }
        PushButton {
            id: link
            objectName: "link"
            anchors.centerIn: parent
            width: 250
            tint: Theme.pine
            fontSize: Theme.smallText
            onClicked: layout.UrlButtonOpen()
        }
        PushButton { id: yes; objectName: "yes"; text: qsTrId("common.yes"); tint: Theme.main; onClicked: root.accepted() }
    }
}
