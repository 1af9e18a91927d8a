import QtQuick
import Matsukaze

// A larger package fans out more pieces.
DenshoShop {
    id: root

    signal chosen()

    objectName: "package" + billingProductId
    width: 268
    height: 340

    ButtonView {
        id: tap
        anchors.fill: parent
        onClicked: root.chosen()

        ButtonFace {
            button: tap

            Repeater {
                model: root.billingProductId + 1
                ImageView {
                    required property int index
                    readonly property real place: index - root.billingProductId / 2
                    x: 79 + 18 * place
                    y: 26
                    width: 110
                    height: 110
                    rotation: 9 * place
                    sprite: "items/densho"
                }
            }
            Heading { y: 134; width: parent.width; align: Text.AlignHCenter; text: root.getNumText; fontSize: 48 }
            Caption { objectName: "bonus"; x: 16; y: 200; width: parent.width - 32; align: Text.AlignHCenter; text: root.bonusNumText; color: Theme.gold; fontSize: Theme.smallText }
            Rectangle {
                x: 34
                y: 248
                width: 200
                height: 66
                radius: 33
                color: Theme.main
                ImageView { x: 18; y: 8; width: 50; height: 50; sprite: "items/diamond" }
                Caption { anchors { fill: parent; rightMargin: 28 } align: Text.AlignRight; text: root.priceNumText; fontSize: Theme.buttonText; bold: true }
            }
        }
    }
}
