import QtQuick
import Matsukaze

AvatarShopManager {
    id: root
    objectName: "avatarShop"

    avatarItem: own.avatar
    debugObject: debug
    avatarBuyOneDialog: buyOne
    buyAvatarCatalogItemOne: onePart
    buyAvatarItemOne: oneStage.avatar
    avatarBuySetDialog: buySet
    buySetView: setView
    buyChangeDialog: wearNow
    avatarShopSetSaleItemOriginal: SetPage {}
    pageController: sets
    purchaseShopManager: diamondShop

    Screen { closesFirst: [diamondShop, wearNow, buyOne, buySet]; onEscaped: root.BackButton() }
    ScreenHeader { title: qsTrId("avatar.shop"); onBack: root.BackButton() }
    AvatarDebugBar { id: debug; manager: root }
    CurrencyCounter { objectName: "diamondCounter"; x: 770; y: 72; tappable: true; onClicked: diamondShop.Open() }

    Pager {
        id: sets
        objectName: "sets"
        x: Theme.margin
        y: Theme.contentTop - 10
        width: Theme.contentWidth
        height: 680
        pageImageDistance: 80
        autoMove: true
        autoMoveIntervalTime: 6
        autoScrollCancelObject: [buyOne, buySet, wearNow, diamondShop]
    }
    PartCatalog { y: 876; height: footer.y - y - 20; manager: root; shop: true }
    Row {
        id: footer
        x: Theme.margin
        y: root.height - 170
        spacing: 16

        AvatarStage { id: own; width: 140; height: 144 }
        SexSwitch { columns: 2; manager: root }
        IconButton { objectName: "toChange"; width: 228; sprite: "icons/person"; text: qsTrId("avatar.change"); onClicked: root.AvatarChangeSceneButton() }
        IconButton { objectName: "toTry"; width: 228; tint: Theme.main; sprite: "icons/kimono"; text: qsTrId("avatar.try"); onClicked: root.TrySceneButton() }
    }

    Dialog {
        id: buyOne
        objectName: "buyOne"
        title: onePart.text

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40
            AvatarStage { id: oneStage; width: 520; height: 520 }
            PartCell { id: onePart; anchors.verticalCenter: parent.verticalCenter; width: 250; buttonOff: true }
        }
        PriceRow { text: onePart.priceText }
        BalanceRow {}

        buttons: [
            PushButton { objectName: "cancel"; text: qsTrId("common.cancel"); onClicked: buyOne.Close() },
            PushButton { objectName: "buy"; text: qsTrId("avatar.buy"); tint: Theme.main; onClicked: root.OneBuyButton() }
        ]
    }
    Dialog {
        id: buySet
        objectName: "buySet"
        title: setView.setName

        AvatarShopSetSaleItem {
            id: setView
            width: parent.width
            height: 500
            buyAvatarItemSet: setStage.avatar

            AvatarStage { id: setStage; width: 500; height: 500 }
            Grid {
                anchors.right: parent.right
                columns: 2
                spacing: 13
                Repeater { model: setView.partIds; PartCell { width: 158; partId: modelData; buttonOff: true; marksOwned: true } }
            }
        }
        PriceRow { text: setView.priceText; discount: setView.offParcentText }
        BalanceRow {}

        buttons: [
            PushButton { objectName: "cancel"; text: qsTrId("common.cancel"); onClicked: buySet.Close() },
            PushButton { objectName: "buy"; text: qsTrId("avatar.buy"); tint: Theme.main; onClicked: root.SetBuyButton() }
        ]
    }
    ConfirmDialog {
        id: wearNow
        objectName: "wearNow"
        title: qsTrId("avatar.bought")
        text: qsTrId("avatar.wearNow")
        onAccepted: root.BuyChangeButton()
    }
    DiamondShop { id: diamondShop }
}
