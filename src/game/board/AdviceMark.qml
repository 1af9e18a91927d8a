import QtQuick
import Matsukaze

// A glowing frame round a square that the hint, the tutorial or the densho points at.
Rectangle {
    id: root

    property color tint

    radius: 8
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.5)
    border { width: 7; color: root.tint }

    SequentialAnimation on opacity {
        loops: Animation.Infinite
        NumberAnimation { from: 1; to: 0.65; duration: 600; easing.type: Easing.InOutSine }
        NumberAnimation { to: 1; duration: 600; easing.type: Easing.InOutSine }
    }
}
