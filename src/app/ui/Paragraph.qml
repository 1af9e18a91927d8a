import QtQuick
import Matsukaze

// Running text on paper, as wide as its parent.
Caption {
    width: parent.width
    wrap: true
    align: Text.AlignHCenter
    color: Theme.ink
    fontSize: Theme.buttonText
}
