import QtQuick
import Matsukaze

// A message and the button "ok", which closes it.
Dialog {
    id: root

    property alias text: message.text
    property alias message: message
    signal accepted()

    Paragraph { id: message; objectName: "message" }

    buttons: PushButton {
        objectName: "ok"
        text: qsTrId("common.ok")
        tint: Theme.main
        onClicked: {
            root.Close()
            root.accepted()
        }
    }
}
