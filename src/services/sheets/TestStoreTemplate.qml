import QtQuick
import Matsukaze

SimulatedSheet {
    id: root

    required property string product
    required property string price

    objectName: "testStore"
    title: qsTrId("simulated.store")

    Panel {
        width: parent.width
        height: 150
        tint: Theme.indigo

        ImageView { x: 36; anchors.verticalCenter: parent.verticalCenter; width: 84; height: 84; sprite: "items/diamond" }
        Caption { x: 144; width: 400; height: parent.height; text: root.product; fontSize: Theme.largeText; bold: true }
        Heading { anchors { fill: parent; rightMargin: 40 } align: Text.AlignRight; text: root.price }
    }
    Paragraph { fontSize: Theme.bodyText; text: qsTrId("simulated.storeNote") }

    buttons: [
        PushButton { objectName: "cancel"; text: qsTrId("common.cancel"); onClicked: root.Dismiss() },
        PushButton { objectName: "buy"; text: qsTrId("simulated.buy"); tint: Theme.main; onClicked: root.Answer("buy") }
    ]
}
