import QtQuick
import Matsukaze

// A bar that is filled from the left, for a paper card.
Rectangle {
    id: root

    property real fill: 0
    property alias tint: bar.color

    height: 12
    radius: height / 2
    color: "#28806030"

    Rectangle {
        id: bar
        visible: root.fill > 0
        width: Math.max(root.height, root.width * Math.min(root.fill, 1))
        height: root.height
        radius: root.radius
        color: Theme.pine
    }
}
