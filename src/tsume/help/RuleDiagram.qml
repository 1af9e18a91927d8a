import QtQuick
import Matsukaze

// A corner of the board, five squares each way, with the player's stand beside it. Its parts are placed by
// column and row, from 0 at the top left; the stand is at column 5.55.
SceneObject {
    component Place: Item {
        property real column
        property real row

        x: 73 + column * 126
        y: 22 + row * 134
        width: 126
        height: 134
    }
    // `kind` is a piece code of the first player.
    component Piece: Place {
        id: piece
        property int kind
        property bool white: false
        PieceChange { anchors.fill: parent; koma: piece.kind + (piece.white ? 16 : 0) }
    }
    // Squares that are tinted, from this one downwards.
    component Zone: Place {
        id: zone
        property int rows: 1
        property bool good: false
        Rectangle { width: parent.width; height: parent.height * zone.rows; color: zone.good ? "#702f6b55" : "#58c23b22" }
    }
    component Foul: Place {
        Repeater {
            model: [45, -45]
            Rectangle { anchors.centerIn: parent; width: 130; height: 20; radius: 10; rotation: modelData; antialiasing: true; color: Theme.vermilion; border { width: 3; color: Theme.paper } }
        }
    }
    component Arrow: Place {
        id: arrow
        property real toColumn
        property real toRow
        property color tint: Theme.pine
        readonly property point way: Qt.point((toColumn - column) * width, (toRow - row) * height)
        readonly property real tip: width / 2 + Math.hypot(way.x, way.y) - 22

        rotation: Math.atan2(way.y, way.x) * 180 / Math.PI

        Rectangle { x: 108; y: 59; width: arrow.tip - x; height: 16; radius: 8; color: arrow.tint; antialiasing: true }
        Repeater {
            model: [40, -40]
            Item {
                x: arrow.tip - 6
                y: 67
                rotation: modelData
                Rectangle { x: -42; y: -8; width: 50; height: 16; radius: 8; color: arrow.tint; antialiasing: true }
            }
        }
    }

    width: Theme.contentWidth
    height: 720
    active: false

    ImageView { x: 51; width: 674; height: 714; sprite: "wood/board"; stretch: true }
    ImageView { x: 755; y: 514; width: 160; height: 200; sprite: "wood/stand"; stretch: true }
    Repeater { model: 6; Rectangle { x: 72 + index * 126; y: 21; width: 3; height: 673; color: "#5c3d16" } }
    Repeater { model: 6; Rectangle { x: 72; y: 21 + index * 134; width: 633; height: 3; color: "#5c3d16" } }
}
