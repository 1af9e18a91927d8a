import QtQuick
import Matsukaze

// An item's picture and a count beside it, for a dark ground.
Row {
    property alias sprite: picture.sprite
    property alias label: label

    spacing: 16

    ImageView { id: picture; anchors.verticalCenter: parent.verticalCenter; width: 84; height: 84; sprite: "items/diamond" }
    Heading { id: label; anchors.verticalCenter: parent.verticalCenter }
}
