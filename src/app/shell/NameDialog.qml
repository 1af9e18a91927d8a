import QtQuick
import Matsukaze

// Asks for the player's name in the field "name". Its owner checks and stores the name on `submitted`, and
// hides the dialog.
Dialog {
    id: root

    property alias field: name
    signal submitted()

    objectName: "nameDialog"
    title: qsTrId("name.title")
    onActiveChanged: if (active) name.takeFocus()

    Paragraph { text: qsTrId("name.message") }
    InputField { id: name; objectName: "name"; characterLimit: 10; placeholder: qsTrId("name.placeholder") }
    Paragraph { text: qsTrId("name.rule"); fontSize: Theme.smallText; color: Theme.softInk }

    buttons: [
        PushButton { objectName: "cancel"; text: qsTrId("common.cancel"); onClicked: root.Close() },
        PushButton { objectName: "ok"; text: qsTrId("name.register"); tint: Theme.main; onClicked: root.submitted() }
    ]
}
