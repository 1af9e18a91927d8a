import QtQuick
import Matsukaze

// A greeting, with its tail towards the player who says it.
TimedNote {
    id: root

    property bool tailUp: true

    width: 460
    height: 90
    active: false

    Rectangle { x: 70; y: root.tailUp ? -14 : root.height - 18; width: 32; height: 32; rotation: 45; color: "white" }
    Rectangle { anchors.fill: parent; radius: 30; color: "white" }
    Caption { anchors { fill: parent; leftMargin: 24; rightMargin: 24 } align: Text.AlignHCenter; text: root.text; color: Theme.ink; bold: true }
}
