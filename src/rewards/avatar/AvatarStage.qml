import QtQuick
import Matsukaze

// A gold screen above tatami, for a figure to sit in front of.
SceneObject {
    id: root

    property alias avatar: figure

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        border { width: 3; color: Theme.gold }
        gradient: Gradient {
            GradientStop { position: 0; color: "#f8ecc4" }
            GradientStop { position: 0.71; color: "#e6c880" }
            GradientStop { position: 0.711; color: "#6b5b45" }
            GradientStop { position: 0.725; color: "#6b5b45" }
            GradientStop { position: 0.726; color: "#b4bd7e" }
            GradientStop { position: 1; color: "#cbd097" }
        }
    }
    Repeater {
        model: 5
        Rectangle { x: root.width * (index + 1) / 6; y: 3; width: 2; height: root.height * 0.7; color: "#308a6414" }
    }
    AvatarItem { id: figure; objectName: "avatar"; anchors.centerIn: parent; width: Math.min(root.width, root.height) * 0.95; height: width }
}
