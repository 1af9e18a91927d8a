import QtQuick
import Matsukaze

// The board between its two stands. Scale it for a smaller one.
BoardView {
    id: root

    property bool showsStands: true
    readonly property bool turned: grid.scale < 0
    readonly property size square: Qt.size(97.5, 105)

    width: Theme.contentWidth
    height: 1338
    boardRoot: grid
    content: squares
    shadowBoard: shade
    teContents: [nearHand, farHand]
    panelNodePrefab: BoardSquare {}
    lineImagePrefab: LineImage { objectName: "checkLine"; z: 1; opacity: 0.8 }

    component Stand: ImageView {
        width: Theme.contentWidth
        height: 128
        sprite: "wood/stand"
        Rectangle { y: parent.height - 5; width: parent.width; height: 5; color: "#50301500" }
    }
    component Coordinate: Caption { color: "#5c3d16"; fontSize: 26; align: Text.AlignHCenter }

    Stand {
        active: root.showsStands
        SceneObject { id: farHand; x: parent.width - 64; y: 62; scale: -1 }
    }
    Stand {
        y: 1210
        active: root.showsStands
        SceneObject { id: nearHand; x: 64; y: 62 }
    }

    ImageView {
        y: 148
        width: parent.width
        height: 1020
        sprite: "wood/board"

        Rectangle { y: parent.height; width: parent.width; height: 18; color: "#9a6528" }
        Repeater {
            model: 9
            Coordinate {
                x: grid.x + root.square.width * index
                y: 6
                width: root.square.width
                text: root.turned ? index + 1 : 9 - index
            }
        }
        Repeater {
            model: 9
            Coordinate {
                x: 914
                y: grid.y + root.square.height * index
                width: 40
                height: root.square.height
                text: qsTrId("board.ranks")[root.turned ? 8 - index : index]
            }
        }

        SceneObject {
            id: grid
            x: 32
            y: 48
            width: 9 * root.square.width
            height: 9 * root.square.height

            ImageView { anchors { fill: parent; margins: -4 } sprite: "grid/4" }
            // The origin is the border square (0, 0).
            SceneObject {
                id: squares
                x: -root.square.width / 2
                y: grid.height + root.square.height / 2

                SceneObject {
                    id: shade
                    objectName: "shade"
                    x: -squares.x
                    y: -squares.y
                    width: grid.width
                    height: grid.height
                    active: false
                    Rectangle { anchors.fill: parent; color: "#38201000" }
                }
            }
        }
    }
}
