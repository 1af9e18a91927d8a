import QtQuick
import Matsukaze

// "You have" and the balance, for a dialog that sells something.
Row {
    property alias itemType: counter.itemType

    anchors.horizontalCenter: parent.horizontalCenter
    spacing: Theme.gap

    Caption { anchors.verticalCenter: parent.verticalCenter; text: qsTrId("shop.balance"); color: Theme.softInk }
    Rectangle {
        width: counter.width
        height: counter.height
        radius: height / 2
        color: Theme.plain
        CurrencyCounter { id: counter }
    }
}
