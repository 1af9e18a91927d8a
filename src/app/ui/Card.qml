import QtQuick
import Matsukaze

// A raised face with a gold line inside its edge.
SceneObject {
    id: root

    property color tint: Theme.paper
    property int radius: Theme.radius

    Rectangle { y: 8; width: root.width; height: root.height; radius: root.radius; color: "#50000000" }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(root.tint, 1.1) }
            GradientStop { position: 1; color: Qt.darker(root.tint, 1.1) }
        }
    }
    Rectangle {
        anchors { fill: parent; margins: 8 }
        radius: root.radius - 7
        color: "transparent"
        border { width: 2; color: Theme.trim }
    }
}
