import QtQuick
import Matsukaze

// The dialog of one service that diamonds buy, with the shop behind it. `extras` stand under the price.
DiamondExchangeManager {
    id: root

    property alias title: offer.title
    property alias text: message.text
    property alias extras: extraColumn.data

    anchors.fill: parent
    z: 10
    dialog: offer
    purchaseShopManager: shop
    priceText: price.label
    notStoredDialog: notStored

    Dialog {
        id: offer
        objectName: "offer"

        Paragraph { id: message }
        Panel {
            width: parent.width
            height: 140
            tint: Theme.indigo

            Row {
                anchors.centerIn: parent
                spacing: 40
                Caption { anchors.verticalCenter: parent.verticalCenter; text: qsTrId("exchange.price"); color: Theme.softPaper }
                ItemAmount { id: price; label.objectName: "price" }
            }
        }
        BalanceRow {}
        Column { id: extraColumn; width: parent.width; spacing: Theme.gap }

        buttons: [
            PushButton { objectName: "no"; text: qsTrId("common.cancel"); onClicked: offer.Close() },
            PushButton { objectName: "yes"; text: qsTrId("exchange.use"); tint: Theme.main; onClicked: root.DiamondExchange() }
        ]
    }
    MessageDialog { id: notStored; objectName: "notStored"; title: qsTrId("error.title"); text: root.notStoredText }
    DiamondShop { id: shop }
}
