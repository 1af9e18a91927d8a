import QtQuick
import Matsukaze

// The clock as a bar above the board, and its last seconds on the board itself.
TurnClock {
    id: root

    objectName: "clock"
    x: Theme.margin
    y: 190
    width: Theme.contentWidth
    height: 26

    Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.well; border { width: 2; color: "#30d4ac5a" } }
    Rectangle {
        width: root.width * root.fill
        height: root.height
        radius: height / 2
        color: root.countText !== "" ? Theme.vermilion : root.myTurn ? Theme.gold : Theme.mist
    }
    Heading {
        objectName: "count"
        y: 500
        width: parent.width
        align: Text.AlignHCenter
        text: root.countText
        color: root.myTurn ? Theme.vermilion : Theme.plain
        opacity: 0.55
        fontSize: 300
    }
}
