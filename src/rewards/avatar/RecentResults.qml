import QtQuick
import Matsukaze

// Ten places for results, for a paper card.
PlayHistoryRow {
    id: root

    readonly property real pitch: width / 10

    implicitWidth: parent.width
    implicitHeight: pitch * 1.3
    markParent: marks

    playHistoryOriginal: PlayHistory {
        id: result
        width: root.pitch
        height: root.height

        Caption {
            width: root.pitch
            height: root.pitch * 0.9
            text: result.mark
            color: result.disconnected ? "#ff1e1e" : result.mark === "○" ? Theme.pine : Theme.ink
            fontSize: root.pitch * 0.62
            align: Text.AlignHCenter
            bold: true
        }
        Caption {
            y: root.pitch * 0.9
            width: root.pitch
            height: root.pitch * 0.4
            text: result.rankText
            color: Theme.softInk
            fontSize: root.pitch * 0.3
            align: Text.AlignHCenter
        }
    }

    Repeater {
        model: 10
        Rectangle { x: root.pitch * index + 4; width: root.pitch - 8; height: root.pitch * 0.9; radius: 12; color: "#20806030" }
    }
    Row { id: marks }
}
