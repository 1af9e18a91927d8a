import QtQuick
import Matsukaze

// The densho shop, hidden until it is made active.
DenshoShopManager {
    id: root

    objectName: "denshoShop"
    anchors.fill: parent
    z: 14
    active: false
    buttonParent: packages
    confirmDialog: confirmation
    success: bought
    failure: tooFew
    purchaseShopButtonOriginal: DenshoPackage { onChosen: root.Buy(billingProductId) }

    Dialog {
        active: true
        title: qsTrId("densho.shop")

        Paragraph { text: qsTrId("densho.about"); fontSize: Theme.bodyText }
        Grid { id: packages; columns: 3; spacing: 18 }
        BalanceRow {}
        BalanceRow { itemType: DiamondTextSet.Densho }

        buttons: PushButton { objectName: "close"; text: qsTrId("common.close"); onClicked: root.active = false }
    }
    ConfirmDialog {
        id: confirmation
        objectName: "confirmation"
        text: root.question
        noText: qsTrId("common.cancel")
        yesText: qsTrId("densho.buy")
        onAccepted: root.ConfirmButton()
    }
    MessageDialog { id: bought; objectName: "bought"; text: qsTrId("densho.bought"); BalanceRow { itemType: DiamondTextSet.Densho } }
    MessageDialog { id: tooFew; objectName: "tooFew"; text: qsTrId("densho.tooFewDiamonds") }
}
