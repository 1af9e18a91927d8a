import QtQuick
import Matsukaze

// The end of a game: the result passes over the board, then the sheet rises with it. The children stand in a
// column on the sheet, below the emblem; `buttons` share the bottom row, which stays in reach.
ResultDialog {
    id: root

    default property alias body: column.data
    property alias buttons: row.data
    // Off for a screen that leaves the sheet down, or raises it itself.
    property bool risesByItself: true

    objectName: "result"
    anchors.fill: parent
    z: 6
    active: false
    endDialog: slider
    underButtons: row
    resultGuard: controlsGuard
    resultTimerGuard: screenGuard

    data: [
        SceneObject { id: controlsGuard; anchors.fill: parent; active: false; blocksTaps: true },
        Rectangle {
            anchors.fill: parent
            color: Theme.dimming
            opacity: root.resultDialogUp ? 0.8 : 0
            Behavior on opacity { NumberAnimation { duration: 500 } }
        },
        SceneObject {
            id: announcement
            y: 690
            width: 1080
            height: 440
            active: root.active

            InkBand { height: parent.height }
            ResultEmblem { id: stamp; anchors.centerIn: parent; sprite: root.resultSprite; won: root.won }
            AnimatorView {
                controller: AnimationClip {
                    duration: 2.6
                    // The last move is seen first.
                    Track { property: "opacity"; values: [0, 0, 1, 1, 0]; times: [0, 0.3, 0.37, 0.9, 1] }
                    Track { target: stamp; property: "scale"; values: [2, 2, 1, 1]; times: [0, 0.3, 0.44, 1]; easing.type: Easing.OutBack }
                }
                onFinished: {
                    announcement.active = false
                    if (root.risesByItself) root.resultDialogUp = true
                }
            }
        },
        SceneObject {
            id: slider
            width: root.width
            height: root.height

            SceneObject {
                y: 1590
                width: parent.width
                height: root.height - y + root.openHeight
                blocksTaps: true

                Rectangle { anchors.fill: parent; color: Theme.indigo }
                Rectangle { width: parent.width; height: 4; color: Theme.gold }
                Caption {
                    objectName: "endText"
                    x: Theme.margin
                    y: 14
                    width: 820
                    height: 122
                    text: root.endText
                    wrap: true
                    bestFit: true
                    serif: true
                    bold: true
                    fontSize: 48
                }
                PushButton {
                    objectName: "toggle"
                    x: 900
                    y: 18
                    width: 120
                    height: 110
                    sprite: root.resultDialogUp ? "icons/down" : "icons/up"
                    onClicked: root.ResultDialogMove()
                }
                Column {
                    id: column
                    x: Theme.margin
                    y: 156
                    width: Theme.contentWidth
                    spacing: 22
                    visible: slider.y < 0

                    ResultEmblem { anchors.horizontalCenter: parent.horizontalCenter; height: 270; width: 640; sprite: root.resultSprite; won: root.won }
                }
            }
        },
        SceneObject {
            y: 1730
            width: parent.width
            height: parent.height - y
            blocksTaps: true

            Rectangle { anchors.fill: parent; color: Theme.indigo }
            Item { id: row; x: Theme.margin; y: 12; width: Theme.contentWidth; height: 140 }
        },
        PetalShower { objectName: "winEffect"; active: root.won },
        SceneObject { id: screenGuard; anchors.fill: parent; active: false; blocksTaps: true }
    ]
}
