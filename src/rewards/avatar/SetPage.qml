import QtQuick
import Matsukaze

// One page of the shop's pager.
AvatarShopSetSaleItem {
    id: root

    width: parent.width
    height: parent.height
    buyAvatarItemSet: stage.avatar

    Card { anchors { fill: parent; bottomMargin: 8 } }
    Heading { x: 36; y: 20; width: 680; text: root.setName; color: Theme.ink; fontSize: Theme.largeText }
    Tag { anchors { right: parent.right; rightMargin: 32 } y: 24; active: text !== ""; text: root.offParcentText; tint: Theme.vermilion }
    AvatarStage { id: stage; x: 32; y: 100; width: 430; height: 430 }
    Grid {
        x: 482
        y: 100
        columns: 3
        spacing: 10
        Repeater { model: root.partIds; PartCell { width: 142; partId: modelData; buttonOff: true; marksOwned: true } }
    }
    ButtonRectSet {
        id: buy
        objectName: "buy"
        x: 482
        y: 412
        width: 446
        height: 112
        interactable: !root.soldOut
        sprite: root.soldOut ? "" : "items/diamond"
        text: root.soldOut ? qsTrId("avatar.owned") : root.priceText
        onClicked: root.BuyButton()

        ButtonFace { id: face; button: buy; face: Theme.main; ButtonLabel { button: buy; color: face.textColor; tintIcon: false } }
    }
}
