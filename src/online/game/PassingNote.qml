import QtQuick
import Matsukaze

// A note on a band across the screen.
TimedNote {
    id: root

    z: 9
    width: 1080
    // Taller for a longer note, such as one of a move taken back.
    height: Math.max(140, words.implicitHeight + 32)
    active: false

    InkBand { height: parent.height }
    Caption { id: words; anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: Theme.margin; rightMargin: Theme.margin } align: Text.AlignHCenter; text: root.text; wrap: true; bold: true }
}
