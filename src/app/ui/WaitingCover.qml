import QtQuick
import Matsukaze

// Dims its parent and keeps taps from it while the game waits.
SceneObject {
    anchors.fill: parent
    blocksTaps: true

    Rectangle { anchors.fill: parent; color: "#90060a14" }
    Panel {
        anchors.centerIn: parent
        width: 380
        height: 300
        tint: "#e0101b2e"

        Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: 56 }
        Caption { y: 200; width: parent.width; align: Text.AlignHCenter; text: qsTrId("common.loading") }
    }
}
