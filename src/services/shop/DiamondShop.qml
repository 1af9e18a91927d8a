import QtQuick
import Matsukaze

// The diamond shop, hidden until Open. It lies above the scene's dialogs.
PurchaseShopManager {
    id: root

    objectName: "shop"
    anchors.fill: parent
    z: 20
    active: false
    blocksTaps: true
    dialogHolder: offers
    purchaseShopButtonList: [first, second, third, fourth, fifth]
    success: successPanel
    alreadyAdded: alreadyAddedPanel
    notAdded: notAddedPanel
    failure: failurePanel
    notStored: notStoredPanel
    unavailable: unavailablePanel
    clearLoadingObject: cover

    Dialog {
        id: offers
        objectName: "offers"
        title: qsTrId("shop.title")

        BalanceRow {}
        ShopProduct { id: first; heap: 1 }
        ShopProduct { id: second; heap: 2 }
        ShopProduct { id: third; heap: 3 }
        ShopProduct { id: fourth; heap: 4 }
        ShopProduct { id: fifth; heap: 5 }

        buttons: PushButton { objectName: "close"; text: qsTrId("common.close"); onClicked: root.SetActive(false) }
    }
    MessageDialog {
        id: successPanel
        objectName: "success"
        title: qsTrId("shop.success")
        text: qsTrId("shop.successText")
        BalanceRow {}
    }
    MessageDialog {
        id: alreadyAddedPanel
        objectName: "alreadyAdded"
        title: qsTrId("shop.title")
        text: qsTrId("shop.alreadyAddedText")
        BalanceRow {}
    }
    MessageDialog {
        id: notAddedPanel
        objectName: "notAdded"
        title: qsTrId("shop.success")
        text: qsTrId("shop.notAddedText")
        BalanceRow {}
    }
    MessageDialog { id: failurePanel; objectName: "failure"; title: qsTrId("shop.failure"); text: qsTrId("shop.failureText") }
    MessageDialog { id: notStoredPanel; objectName: "notStored"; title: qsTrId("error.title"); text: root.notStoredText }
    MessageDialog {
        id: unavailablePanel
        objectName: "unavailable"
        title: qsTrId("shop.title")
        text: qsTrId("shop.unavailable")
        onAccepted: root.SetActive(false)
    }
    SceneObject { id: cover; objectName: "shopCover"; parent: root.parent; anchors.fill: parent; z: root.z; active: false; blocksTaps: true }
}
