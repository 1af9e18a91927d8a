import QtQuick
import Matsukaze

AvatarTryManager {
    id: root

    avatarItem: stage.avatar
    debugObject: debug
    avatarTryLeaveManager: tried
    leaveDialog: leave
    purchaseShopManager: diamondShop
    buyResultDialog: result

    Screen { closesFirst: [diamondShop, result, leave]; onEscaped: root.TryLeaveCheck() }
    ScreenHeader { title: qsTrId("avatar.try"); onBack: root.TryLeaveCheck() }
    AvatarDebugBar { id: debug; manager: root }
    CurrencyCounter { objectName: "diamondCounter"; x: 770; y: 72; tappable: true; onClicked: diamondShop.Open() }

    AvatarStage { id: stage; x: 230; y: Theme.contentTop; width: 620; height: 620 }
    SexSwitch { x: Theme.margin; anchors.verticalCenter: stage.verticalCenter; manager: root }
    IconButton {
        objectName: "done"
        x: 870
        anchors.verticalCenter: stage.verticalCenter
        width: 150
        tint: Theme.main
        sprite: "icons/check"
        text: qsTrId("avatar.done")
        onClicked: root.TryLeaveCheck()
    }
    PartCatalog { y: 864; height: root.height - y - 30; manager: root; marksUnbought: true }

    Dialog {
        id: leave
        objectName: "leave"
        title: qsTrId("avatar.buyTried")
        closesOnOutsideTap: true

        AvatarTryLeaveManager {
            id: tried
            width: parent.width
            height: tiles.y + tiles.height
            avatarItem: preview.avatar

            AvatarStage { id: preview; anchors.horizontalCenter: parent.horizontalCenter; width: 480; height: 480 }
            Grid {
                id: tiles
                anchors.horizontalCenter: parent.horizontalCenter
                y: preview.height + 24
                columns: Math.min(5, tried.partIds.length)
                spacing: 10
                Repeater { model: tried.partIds; PartCell { width: 160; partId: modelData } }
            }
        }
        PriceRow { text: tried.priceText }
        BalanceRow {}

        buttons: [
            PushButton { objectName: "no"; text: qsTrId("avatar.leave"); onClicked: root.TryLeaveNo() },
            PushButton { objectName: "yes"; text: qsTrId("avatar.buy"); tint: Theme.main; onClicked: root.TryLeaveYes() }
        ]
    }
    ConfirmDialog {
        id: result
        objectName: "result"
        title: qsTrId("avatar.bought")
        text: qsTrId("avatar.wearing")
        noText: qsTrId("common.close")
        yesText: qsTrId("avatar.toShop")
        onAccepted: root.ShopButton()
    }
    DiamondShop { id: diamondShop }
}
