import QtQuick
import Matsukaze

StageNode {
    id: root

    objectName: "stage" + stageNum
    width: 225
    height: 200

    ButtonFace {
        id: face
        button: root
        face: Qt.darker(root.star ? Theme.paper : Theme.main, root.chosen && !root.down ? 1.2 : 1)

        Heading {
            y: root.interactable && root.bestTimeText === "" ? 52 : 26
            width: parent.width
            align: Text.AlignHCenter
            text: root.stageNum
            color: face.textColor
            fontSize: root.stageNum >= 1000 ? Theme.headingText : Theme.titleText
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 124
            spacing: 6

            ImageView {
                width: 42
                height: 42
                active: root.star || !root.interactable
                sprite: root.star ? "icons/star" : "icons/lock"
                color: root.star ? Theme.darkGold : Theme.mist
            }
            Caption { objectName: "best"; height: 42; active: text !== ""; text: root.bestTimeText; fontSize: 32; color: root.star ? Theme.darkGold : face.textColor }
        }
    }
}
