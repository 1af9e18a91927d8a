import QtQuick
import Matsukaze

Row {
    property alias text: price.text
    property alias discount: discount.text

    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 14

    ImageView { width: 70; height: 70; sprite: "items/diamond" }
    Heading { id: price; objectName: "price"; height: 70; color: Theme.ink }
    Tag { id: discount; y: 5; active: text !== ""; tint: Theme.vermilion }
}
