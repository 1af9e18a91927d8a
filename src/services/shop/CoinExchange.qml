import QtQuick
import Matsukaze

SakinExchangeManager {
    id: root

    objectName: "coinExchange"
    anchors.fill: parent
    z: 10
    exchangeDialog: offer
    resultDialog: result
    exchangeButton: confirm
    sakinText: coins.label
    diamondText: diamonds.label

    Dialog {
        id: offer
        objectName: "offer"
        title: qsTrId("exchange.coins")

        Paragraph { text: qsTrId("exchange.coinsText") }
        Panel {
            width: parent.width
            height: 180
            tint: Theme.indigo

            Row {
                anchors.centerIn: parent
                spacing: 44
                ItemAmount { id: coins; sprite: "items/coin"; label.objectName: "coins" }
                ImageView { anchors.verticalCenter: parent.verticalCenter; width: 60; height: 60; sprite: "icons/right"; color: Theme.gold }
                ItemAmount { id: diamonds; label.objectName: "diamonds" }
            }
        }
        BalanceRow { itemType: DiamondTextSet.Coin }

        buttons: [
            PushButton { objectName: "no"; text: qsTrId("common.cancel"); onClicked: offer.Close() },
            PushButton { id: confirm; objectName: "yes"; text: qsTrId("exchange.coinsDo"); tint: Theme.main; onClicked: root.Exchange() }
        ]
    }
    MessageDialog {
        id: result
        objectName: "result"
        text: qsTrId("exchange.coinsDone")
        BalanceRow {}
    }
}
