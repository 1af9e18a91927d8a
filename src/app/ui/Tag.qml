import QtQuick
import Matsukaze

// A short word on a small coloured plate.
SceneObject {
    id: root

    property alias text: label.text
    property alias label: label
    property color tint: Theme.gold

    implicitWidth: label.implicitWidth + 40
    implicitHeight: 60

    Rectangle { anchors.fill: parent; radius: 10; color: root.tint }
    Caption {
        id: label
        anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
        align: Text.AlignHCenter
        color: Theme.textOn(root.tint)
        fontSize: root.height * 0.56
        bold: true
    }
}
