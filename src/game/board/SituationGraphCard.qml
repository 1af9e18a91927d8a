import QtQuick
import Matsukaze

// The evaluation graph on a card over the board. The step buttons below stay in reach while it is open.
SituationGraphDialog {
    id: root

    objectName: "graph"
    x: Theme.margin
    y: 480
    z: 5
    width: Theme.contentWidth
    height: 880
    active: false
    blocksTaps: true
    boardSizeTrans: area
    lineRenderer: line
    turnText: turns
    tenPrefab: SceneObject {
        width: 16
        height: 16
        Rectangle { anchors.fill: parent; radius: 8; color: Theme.vermilion }
    }

    Card { anchors.fill: parent }
    Heading { x: 50; y: 44; width: 660; text: qsTrId("board.graph"); color: Theme.ink }
    PushButton {
        objectName: "close"
        x: parent.width - width - 32
        y: 28
        width: 110
        height: 110
        sprite: "icons/close"
        onClicked: root.Close()
    }

    SceneObject {
        id: area
        x: 150
        y: 180
        width: 760
        height: 600

        Rectangle { width: parent.width; height: parent.height / 2; color: "#18c23b22" }
        Rectangle { y: height; width: parent.width; height: parent.height / 2; color: "#182a4168" }
        Repeater {
            model: 7
            Rectangle {
                y: area.height / 6 * index - 1
                width: area.width
                height: index === 3 ? 3 : 2
                color: index === 3 ? Theme.softInk : Theme.rule
                Caption {
                    anchors { right: parent.left; rightMargin: 14; verticalCenter: parent.verticalCenter }
                    text: index === 3 ? "0" : root.pointText[index < 3 ? index : index - 1] ?? ""
                    color: Theme.softInk
                    fontSize: Theme.smallText
                }
            }
        }
        Caption { x: 14; y: 8; text: qsTrId("board.blackLeads"); color: Theme.main; fontSize: Theme.smallText }
        Caption { x: 14; y: parent.height - height - 8; text: qsTrId("board.whiteLeads"); color: Theme.plain; fontSize: Theme.smallText }
        UILineRenderer { id: line; anchors { fill: parent; margins: -8 } color: Theme.vermilion; halfWidth: 2.5 }
    }
    Caption { id: turns; objectName: "turns"; anchors { right: area.right; top: area.bottom; topMargin: 14 } color: Theme.ink }
}
