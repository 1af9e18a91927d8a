import QtQuick
import Matsukaze

// A text with an on/off switch at its right; the whole row takes the tap.
ToggleView {
    id: root

    property alias color: label.color

    implicitWidth: parent ? parent.width : 0
    implicitHeight: 110
    opacity: interactable ? 1 : 0.5

    Caption {
        id: label
        anchors { left: parent.left; right: track.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        text: root.text
        color: Theme.ink
        fontSize: Theme.buttonText
    }
    Rectangle {
        id: track
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 132
        height: 72
        radius: 36
        color: root.isOn ? Theme.pine : "#a89c86"
        Behavior on color { ColorAnimation { duration: 120 } }

        Rectangle {
            x: root.isOn ? 67 : 7
            y: 7
            width: 58
            height: 58
            radius: 29
            color: "#fffaf0"
            border { width: 2; color: Theme.gold }
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }
}
