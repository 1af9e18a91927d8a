import QtQuick
import Matsukaze

// Shows the piece both ways, and leaves the board in sight behind it.
PromotionView {
    id: root

    objectName: "promotion"
    anchors.fill: parent
    z: 8
    active: false
    blocksTaps: true

    component Choice: ButtonView {
        id: choice
        property alias tint: face.face
        property bool suggested: false
        width: 290
        height: 310
        silent: true

        Rectangle { objectName: "suggested"; anchors { fill: parent; margins: -14 } visible: choice.suggested; radius: 32; color: "#3fb8ff" }
        ButtonFace {
            id: face
            button: choice
            ImageView { anchors.horizontalCenter: parent.horizontalCenter; y: 24; width: 182; height: 196; sprite: choice.sprite }
            Caption { x: 16; y: 226; width: parent.width - 32; align: Text.AlignHCenter; text: choice.text; fontSize: Theme.buttonText; bold: true }
        }
    }

    Rectangle { anchors.fill: parent; color: "#60060a14" }
    Card {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 620
        width: 700
        height: 620

        AnimatorView {
            controller: AnimationClip {
                duration: 0.12
                Track { property: "scale"; values: [0.85, 1]; easing.type: Easing.OutBack }
            }
        }
        Heading { x: 40; y: 30; width: 620; align: Text.AlignHCenter; text: qsTrId("promotion.question"); color: Theme.ink }
        Choice {
            objectName: "no"
            x: 45
            y: 126
            sprite: root.plainSprite
            suggested: root.suggestion === PromotionView.No
            text: qsTrId("promotion.no")
            onClicked: root.Choose(PromotionView.No)
        }
        Choice {
            objectName: "yes"
            x: 365
            y: 126
            tint: Theme.main
            sprite: root.promotedSprite
            suggested: root.suggestion === PromotionView.Yes
            text: qsTrId("promotion.yes")
            onClicked: root.Choose(PromotionView.Yes)
        }
        PushButton {
            objectName: "cancel"
            x: 45
            y: 464
            width: 610
            height: 110
            tint: Theme.softPaper
            text: qsTrId("common.cancel")
            onClicked: root.Choose(PromotionView.Cancel)
        }
    }
}
