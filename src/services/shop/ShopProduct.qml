import QtQuick
import Matsukaze

PurchaseShop {
    id: root

    // How many pieces of gold its picture shows.
    property int heap: 1

    objectName: "product" + heap
    width: parent.width
    height: 168
    active: false
    priceNumText: price
    getNumText: amount
    bonusNumText: bonus

    ButtonView {
        id: tap
        anchors.fill: parent
        onClicked: root.PurchaseButton()

        ButtonFace {
            button: tap

            Repeater {
                model: root.heap
                ImageView {
                    required property int index
                    x: 72 + 24 * (index - (root.heap - 1) / 2)
                    y: 36
                    width: 96
                    height: 96
                    rotation: 12 * (index - (root.heap - 1) / 2)
                    sprite: "items/diamond"
                }
            }
            Column {
                x: 236
                anchors.verticalCenter: parent.verticalCenter
                Heading { id: amount; objectName: "amount"; width: 320 }
                Caption { id: bonus; objectName: "bonus"; width: 320; active: text !== ""; color: Theme.gold; fontSize: Theme.smallText }
            }
            Rectangle {
                anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
                width: 230
                height: 88
                radius: 44
                color: Theme.main
                Caption { id: price; objectName: "price"; anchors.fill: parent; align: Text.AlignHCenter; fontSize: Theme.largeText; bold: true }
            }
        }
    }
}
