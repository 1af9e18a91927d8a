import QtQuick
import Matsukaze

// A dark, sunken area that groups things on the backdrop.
SceneObject {
    id: root

    property color tint: Theme.well
    property int radius: Theme.radius

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.tint
        border { width: 2; color: "#30d4ac5a" }
    }
}
