import QtQuick
import Matsukaze

// A dark band between gold lines across the screen, for words that pass over the board.
Rectangle {
    width: 1080
    color: "#e0101b2e"

    Rectangle { y: 8; width: parent.width; height: 3; color: Theme.gold }
    Rectangle { y: parent.height - 11; width: parent.width; height: 3; color: Theme.gold }
}
