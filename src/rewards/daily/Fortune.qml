import QtQuick
import Matsukaze

DivineManager {
    id: root

    readonly property alias dialog: dialog
    readonly property bool drawing: shaking.active || unrolling.active
    readonly property string luck: [qsTrId("fortune.luck0"), qsTrId("fortune.luck1"), qsTrId("fortune.luck2"), qsTrId("fortune.luck3")][divNum]
    readonly property string advice: [qsTrId("fortune.advice0"), qsTrId("fortune.advice1"), qsTrId("fortune.advice2"), qsTrId("fortune.advice3")][divNum]

    anchors.fill: parent
    z: 10
    divineAnimation2: shaking
    divineAnimation3: unrolling
    itemDialog: prizeDialog
    itemView: prize
    videoConfirmDialog: videoQuestion
    videoResultDialog: videoDialog
    videoItemView: videoPrize

    RewardedVideo { spot: AdReward.Fortune }

    Dialog {
        id: dialog
        objectName: "fortune"
        title: qsTrId("fortune.title")
        onClosed: root.AbandonDraw()

        Item {
            width: parent.width
            height: 680

            ImageView { anchors.fill: parent; sprite: "rewards/shrine" }
            ImageView {
                id: box
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 224
                height: 420
                sprite: "rewards/lot-box"
                ImageView { x: 82; y: 238; width: 60; height: 66; sprite: "brush/籤"; color: Theme.ink }
            }
            AnimatorView {
                id: shaking
                active: false
                target: box
                onFinished: root.Animation3Start()
                onActiveChanged: box.rotation = 0
                controller: AnimationClip {
                    duration: 1.1
                    Track { property: "rotation"; values: [0, -16, 16, -18, 18, -16, 16, -8, 0]; easing.type: Easing.InOutQuad }
                }
            }
            SceneObject {
                id: unrolling
                objectName: "slip"
                anchors.fill: parent
                active: false

                Rectangle {
                    id: paper
                    anchors.centerIn: parent
                    height: 480
                    color: "#fffdf6"
                    clip: true

                    Rectangle { anchors.centerIn: parent; width: 740; height: 440; color: "transparent"; border { width: 5; color: Theme.vermilion } }
                    ImageView { anchors.horizontalCenter: parent.horizontalCenter; y: 60; width: 600; height: 190; sprite: "brush/" + root.luck; color: Theme.main }
                    Paragraph { anchors.horizontalCenter: parent.horizontalCenter; y: 290; width: 660; text: root.advice; serif: true }
                }
                Repeater {
                    model: 2
                    Rectangle { x: paper.x + index * paper.width - 14; y: paper.y - 20; width: 28; height: 520; radius: 14; color: Theme.main; border { width: 3; color: Theme.gold } }
                }
                AnimatorView {
                    target: paper
                    onFinished: root.ItemDialogOpen()
                    controller: AnimationClip {
                        duration: 2.2
                        Track { property: "width"; values: [0, 780, 780]; times: [0, 0.3, 1]; easing.type: Easing.OutCubic }
                    }
                }
            }
        }
        Paragraph { active: !root.isDraw; text: qsTrId("fortune.next"); color: Theme.softInk; fontSize: Theme.bodyText }
        Heading { objectName: "status"; width: parent.width; text: root.statusText; color: Theme.ink; align: Text.AlignHCenter }

        buttons: [
            PushButton { objectName: "close"; text: qsTrId("common.close"); onClicked: dialog.Close() },
            PushButton {
                id: draw
                objectName: "draw"
                text: qsTrId("fortune.draw")
                tint: Theme.main
                interactable: root.isDraw && !root.drawing
                onClicked: root.DirectDivineButton()

                SequentialAnimation on scale {
                    running: draw.visible && draw.interactable
                    loops: Animation.Infinite
                    alwaysRunToEnd: true
                    NumberAnimation { to: 1.05; duration: 450; easing.type: Easing.InOutQuad }
                    NumberAnimation { to: 1; duration: 450; easing.type: Easing.InOutQuad }
                }
            }
        ]
    }
    Dialog {
        id: prizeDialog
        objectName: "fortunePrize"
        title: root.luck

        ShiningPrize { id: prize }

        buttons: [
            PushButton { objectName: "ok"; text: qsTrId("common.ok"); onClicked: prizeDialog.Close() },
            PushButton { objectName: "video"; sprite: "icons/video"; text: qsTrId("fortune.double"); tint: Theme.pine; onClicked: videoQuestion.Open() }
        ]
    }
    ConfirmDialog { id: videoQuestion; objectName: "fortuneVideo"; title: qsTrId("fortune.double"); text: qsTrId("fortune.videoQuestion"); onAccepted: root.VideoShow() }
    Dialog {
        id: videoDialog
        objectName: "fortuneAgain"
        title: qsTrId("fortune.double")

        ShiningPrize { id: videoPrize }

        buttons: PushButton { objectName: "ok"; text: qsTrId("common.ok"); tint: Theme.main; onClicked: videoDialog.Close() }
    }
}
