import QtQuick
import Matsukaze

// A note on a card, one sentence a line.
TimedNote {
    id: root

    // Above and below the words.
    property int padding: Theme.margin
    property alias fontSize: words.fontSize
    property alias lineHeight: words.lineHeight

    z: 9
    x: Theme.margin
    width: 1080 - 2 * Theme.margin
    height: words.implicitHeight + 2 * padding
    active: false

    Card { anchors.fill: parent }
    Paragraph {
        id: words
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: Theme.margin; rightMargin: Theme.margin }
        width: undefined
        text: root.text
        lineHeight: 1.15
    }
}
