import QtQuick
import Matsukaze

// A question with the buttons "no" and "yes"; either closes it.
Dialog {
    id: root

    property alias text: message.text
    property alias message: message
    property alias noText: no.text
    property alias yesText: yes.text
    property alias yesButton: yes
    signal accepted()
    signal rejected()

    Paragraph { id: message; objectName: "message" }

    buttons: [
        PushButton {
            id: no
            objectName: "no"
            text: qsTrId("common.no")
            onClicked: {
                root.Close()
                root.rejected()
            }
        },
        PushButton {
            id: yes
            objectName: "yes"
            text: qsTrId("common.yes")
            tint: Theme.main
            onClicked: {
                root.Close()
                root.accepted()
            }
        }
    ]
}
