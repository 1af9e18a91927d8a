import QtQuick
import Matsukaze

// A balance on a dark pill: `CurrencyCounter { itemType: DiamondTextSet.Coin }`. One that is `tappable` shows a
// plus and raises `clicked`.
DiamondTextSet {
    id: root

    property bool tappable: false
    signal clicked()

    implicitWidth: tappable ? 250 : 200
    implicitHeight: 70
    uILabel: label

    Rectangle { anchors.fill: parent; radius: height / 2; color: button.down ? Theme.plain : Theme.well }
    ImageView {
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 54
        height: 54
        sprite: ["items/diamond", "items/coin"][root.itemType] ?? "items/densho"
    }
    Caption {
        id: label
        objectName: "balance"
        anchors { fill: parent; leftMargin: 70; rightMargin: root.tappable ? 70 : 26 }
        align: Text.AlignRight
        bold: true
    }
    Rectangle {
        visible: root.tappable
        anchors { right: parent.right; rightMargin: 13; verticalCenter: parent.verticalCenter }
        width: 44
        height: 44
        radius: 22
        color: Theme.pine
        ImageView { anchors { fill: parent; margins: 8 } sprite: "icons/plus"; color: Theme.paper }
    }
    ButtonView {
        id: button
        anchors { fill: parent; topMargin: -20; bottomMargin: -20 }
        active: root.tappable
        onClicked: root.clicked()
    }
}
