import QtQuick
import Matsukaze

// Another game holds the profile: the player reads why, and closes the window.
ProfileInUse {
    id: root

    anchors.fill: parent

    ImageView { anchors.fill: parent; sprite: Theme.backdrops[0] }
    MessageDialog {
        objectName: "inUse"
        active: true
        title: qsTrId("start.profileInUseTitle")
        text: qsTrId("start.profileInUse")
        onAccepted: root.Close()
    }
}
