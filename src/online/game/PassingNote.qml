import QtQuick
import Matsukaze

// A note on a card over the top of the board, below the opponent's name and rank, one sentence a line.
TimedNote {
    id: root

    z: 9
    x: Theme.margin
    width: 1080 - 2 * Theme.margin
    height: words.implicitHeight + 2 * Theme.margin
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
