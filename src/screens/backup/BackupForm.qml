import QtQuick
import Matsukaze

// A dialog of the backup, with the buttons "cancel" and "send".
Dialog {
    id: root

    property alias sendText: send.text
    property bool ready: true
    property bool waiting: false
    signal submitted()

    spacing: 20

    buttons: [
        PushButton { objectName: "cancel"; text: qsTrId("common.cancel"); onClicked: root.Close() },
        PushButton {
            id: send
            objectName: "send"
            tint: Theme.main
            interactable: root.ready
            onClicked: root.submitted()

            // A tap here ends the editing, and so starts the checks that uncover the button.
            ButtonView { objectName: "cover"; anchors.fill: parent; active: !root.ready; silent: true; onClicked: forceActiveFocus() }
        }
    ]

    WaitingCover { parent: root; z: 1; active: root.waiting }
}
