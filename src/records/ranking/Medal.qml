import QtQuick
import Matsukaze

// Gold, silver or bronze, for the first three places.
Rectangle {
    id: root

    property int place: 1
    readonly property color metal: ["#e2b84a", "#c4ccd6", "#c98552"][place - 1] ?? "transparent"

    width: 80
    height: width
    radius: width / 2
    visible: place >= 1 && place <= 3
    color: metal
    border { width: 5; color: Qt.darker(metal, 1.35) }

    Heading { anchors.fill: parent; align: Text.AlignHCenter; text: root.place; color: Theme.ink; fontSize: root.width * 0.55 }
}
