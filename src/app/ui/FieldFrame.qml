import QtQuick
import Matsukaze

// The sunken white box of a text field or drop-down.
Rectangle {
    property bool lit: false

    anchors.fill: parent
    radius: 16
    color: "#fffdf6"
    border { width: lit ? 4 : 2; color: lit ? Theme.pine : Theme.gold }
}
