import QtQuick
import Matsukaze

// The mate read-out, below the board so that it can be played along.
Panel {
    id: root

    property alias line: moves
    signal dismissed()

    objectName: "answerPlate"
    x: Theme.margin
    y: 1602
    z: 7
    width: Theme.contentWidth
    height: 114
    active: false
    blocksTaps: true
    // The side marks are black and white, so the plate is neither.
    tint: "#2f86cc"

    Caption { id: moves; objectName: "line"; x: 28; width: 820; height: parent.height; markup: true; bold: true; color: "white"; fontSize: Theme.largeText }
    ButtonView {
        objectName: "close"
        anchors.right: parent.right
        width: 114
        height: 114
        onClicked: root.dismissed()
        ImageView { anchors { fill: parent; margins: 32 } sprite: "icons/close" }
    }
}
