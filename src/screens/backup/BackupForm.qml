import QtQuick
import Matsukaze

// A dialog of the backup, with the buttons "cancel" and "send".
Dialog {
    id: root

    property alias sendText: send.text
    property bool ready: true
    property bool waiting: false
    // A tap on the covered button has ended the editing: once the checks that this starts have passed, it
    // does what the button says. Any other editing forgets it.
    property bool sendsWhenReady: false
    signal submitted()

    onReadyChanged: if (ready && sendsWhenReady) { sendsWhenReady = false; submitted() }
    onActiveChanged: sendsWhenReady = false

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
            ButtonView {
                id: cover
                objectName: "cover"
                anchors.fill: parent
                active: !root.ready
                silent: true
                // Before the editing ends, since its checks may pass at once.
                onClicked: { root.sendsWhenReady = true; forceActiveFocus() }
            }
        }
    ]

    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() { if (root.Window.activeFocusItem !== cover) root.sendsWhenReady = false }
    }

    WaitingCover { parent: root; z: 1; active: root.waiting }
}
