import QtQuick
import Matsukaze

TutorialMode {
    id: root

    required property BoardView board

    component Marker: SceneObject {
        active: false

        Rectangle {
            x: -40
            width: 80
            height: 80
            radius: 40
            color: Theme.vermilion
            border { width: 4; color: Theme.paper }

            ImageView { anchors { fill: parent; margins: 12 } sprite: "icons/down" }
            SequentialAnimation on y {
                loops: Animation.Infinite
                NumberAnimation { from: -156; to: -132; duration: 450; easing.type: Easing.InOutSine }
                NumberAnimation { to: -156; duration: 450; easing.type: Easing.InOutSine }
            }
        }
    }

    anchors.fill: parent
    active: false
    tutorialTextDialog: speech
    tutorialFilter: filter
    markerParent: markers

    SceneObject {
        id: filter
        parent: root.board.content
        x: root.board.shadowBoard.x
        y: root.board.shadowBoard.y
        z: 1
        width: root.board.shadowBoard.width
        height: root.board.shadowBoard.height
        active: false
        Rectangle { anchors.fill: parent; color: "#70060a14" }
    }
    SceneObject {
        id: markers
        objectName: "markers"

        Marker { id: takeFirst; objectName: "takeFirst" }
        Marker { id: putFirst; objectName: "putFirst" }
        SceneObject { id: defendersTurn }
        Marker { id: takeSecond; objectName: "takeSecond" }
        Marker { id: putSecond; objectName: "putSecond" }
    }
    TutorialTextDialog {
        id: speech
        y: 170
        width: parent.width
        height: parent.height - y
        active: false
        markerObjectArray: [takeFirst, putFirst, defendersTurn, takeSecond, putSecond]

        ButtonView { objectName: "speech"; anchors.fill: parent; onClicked: speech.NextStage() }
        Card {
            x: 40
            y: 1430
            width: 1000
            height: 290

            Paragraph { objectName: "speechText"; x: 40; y: 24; width: 920; height: 210; bestFit: true; text: speech.mainText }
            ImageView { x: 476; y: 228; width: 48; height: 48; sprite: "icons/down"; color: Theme.vermilion }
        }
    }
}
