import QtQuick
import Matsukaze

// Shows that the game is waiting.
SceneObject {
    id: root

    implicitWidth: 120
    implicitHeight: 120

    ImageView {
        anchors.fill: parent
        sprite: "icons/spinner"
        color: Theme.gold
        RotationAnimation on rotation { running: root.visible; from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
    }
}
