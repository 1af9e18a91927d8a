import QtQuick
import Matsukaze

// The least that a board screen needs, with the mate read-out.
GameControllerBase {
    board: table
    checkmateText: readOut

    Screen {}
    ShogiBoard { id: table; x: Theme.margin; y: 250 }
    Caption { id: readOut; objectName: "readOut"; markup: true }
}
