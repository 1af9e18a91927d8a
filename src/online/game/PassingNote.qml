import QtQuick
import Matsukaze

// A note on a band across the screen.
TimedNote {
    id: root

    z: 9
    width: 1080
    height: 140
    active: false

    InkBand { height: parent.height }
    Caption { anchors { fill: parent; margins: 16; leftMargin: Theme.margin; rightMargin: Theme.margin } align: Text.AlignHCenter; text: root.text; wrap: true; bestFit: true; bold: true }
}
