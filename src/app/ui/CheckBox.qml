import QtQuick
import Matsukaze

// A box with a tick and a text; round when it is one choice of a `group`.
ToggleView {
    id: root

    property alias color: label.color

    implicitWidth: label.x + label.implicitWidth
    implicitHeight: 110
    opacity: interactable ? 1 : 0.5

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 60
        height: 60
        radius: root.group ? 30 : 12
        color: root.isOn ? Theme.pine : "#fffaf0"
        border { width: 3; color: Theme.gold }
        ImageView { anchors { fill: parent; margins: 8 } active: root.isOn; sprite: "icons/check" }
    }
    Caption { id: label; x: 80; width: root.width - x; height: root.height; text: root.text; color: Theme.ink }
}
