import QtQuick
import Matsukaze

// What Kept::SayNotStored shows: a change that the device could not store, why, and what the player can do.
NotStoredDialog {
    id: root
    objectName: "notStoredCover"
    anchors.fill: parent
    z: 90
    blocksTaps: true
    messageText: dialog.message

    MessageDialog {
        id: dialog
        objectName: "notStored"
        active: true
        title: qsTrId("error.title")
        onAccepted: root.Dismiss()
    }
}
