import QtQuick
import Matsukaze

// A corner of a board that shows what a beginner aid looks like.
ImageView {
    id: root

    // The squares that are marked, as [column, row] from the piece in the middle.
    property var marked: []
    property bool arrows: false

    width: 330
    height: 345
    sprite: "wood/board"

    Repeater {
        model: 9
        Rectangle {
            x: 110 * (index % 3)
            y: 115 * Math.floor(index / 3)
            width: 110
            height: 115
            color: "transparent"
            border { width: 1; color: "#3b2810" }
        }
    }
    ImageView { x: 110; y: 115; width: 110; height: 115; sprite: "piece/銀/medium" }
    ImageView { x: 220; width: 110; height: 115; sprite: "piece/歩/white/small"; active: !root.arrows }
    Repeater {
        model: root.marked
        Item {
            x: 110 * (1 + modelData[0] * (root.arrows ? 0.72 : 1))
            y: 115 * (1 + modelData[1] * (root.arrows ? 0.72 : 1))
            width: 110
            height: 115

            ImageView {
                anchors { fill: parent; margins: 22 }
                active: root.arrows
                sprite: "icons/right"
                color: Theme.pine
                rotation: Math.atan2(modelData[1], modelData[0]) * 180 / Math.PI
            }
            Rectangle { anchors { fill: parent; margins: 4 } visible: !root.arrows; radius: 55; color: "transparent"; border { width: 6; color: Theme.vermilion } }
        }
    }
}
