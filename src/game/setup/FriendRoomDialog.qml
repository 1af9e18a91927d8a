import QtQuick
import Matsukaze

// Asks for the key of a friend room.
Dialog {
    id: root

    property alias text: message.text
    property alias enterText: enter.text
    property alias field: key
    property alias hint: hint
    signal entered()
    signal cancelled()

    onActiveChanged: if (active) key.takeFocus()

    Paragraph { id: message }
    InputField { id: key; objectName: "key"; characterLimit: 12; placeholder: qsTrId("lobby.key") }
    Paragraph { id: hint; objectName: "hint"; color: Theme.softInk; fontSize: Theme.bodyText }

    buttons: [
        PushButton {
            objectName: "cancel"
            text: qsTrId("common.cancel")
            onClicked: {
                root.Close()
                root.cancelled()
            }
        },
        PushButton { id: enter; objectName: "enter"; tint: Theme.main; onClicked: root.entered() }
    ]
}
