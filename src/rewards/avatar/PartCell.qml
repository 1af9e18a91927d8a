import QtQuick
import Matsukaze

AvatarCatalogItem {
    id: root

    // Shows the price in place of the name.
    property bool shop: false
    // Shows neither.
    property bool buttonOff: false
    // Badges what is not bought yet, and covers what is.
    property bool marksUnbought: false
    property bool marksOwned: false

    implicitWidth: 225
    implicitHeight: buttonOff ? width : width + 40

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: root.down ? Theme.sand : root.worn ? "#fff6d6" : root.avatarManager ? Theme.paper : "#fffdf6"
        border { width: root.worn ? 8 : 2; color: root.worn ? Theme.vermilion : Theme.gold }
    }
    ImageView { x: 12; y: 12; width: root.width - 24; height: width; sprite: root.sprite }
    Caption {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
        active: !root.buttonOff
        text: root.shop ? root.priceText : root.text
        color: root.shop ? Theme.darkGold : Theme.ink
        fontSize: Theme.smallText
        align: Text.AlignHCenter
        bold: root.shop
        elide: true
    }
    ImageView {
        x: 10
        y: 10
        width: 40
        height: 40
        active: root.shop && root.sex !== 0
        sprite: root.sex === 1 ? "icons/male" : "icons/female"
        color: root.sex === 1 ? "#3a68b0" : "#d0486e"
    }
    ImageView { objectName: "unbought"; x: root.width - 62; y: 10; width: 52; height: 52; active: root.marksUnbought && root.forSale; sprite: "items/diamond" }
    Rectangle {
        anchors.fill: parent
        visible: root.marksOwned && root.owned
        radius: 18
        color: "#902f6b55"
        ImageView { anchors.centerIn: parent; width: 72; height: 72; sprite: "icons/check" }
    }
}
