import QtQuick
import Matsukaze

// The results against each level: copies of `rowLook` go into `content`.
Section {
    id: root

    readonly property alias content: levels
    readonly property int rowHeight: 48
    readonly property Component rowLook: RecordNode {
        id: node
        width: levels.width
        height: root.rowHeight

        Rectangle { anchors.fill: parent; radius: 8; visible: node.y / height % 2 === 0; color: "#18806030" }
        Cells { texts: node.cells; color: node.played ? Theme.ink : Theme.softInk; bold: node.played }
    }

    component Cells: Row {
        id: line
        property var texts
        property color color
        property bool bold

        Repeater {
            model: line.texts
            Caption { width: levels.width / 5; height: root.rowHeight; align: Text.AlignHCenter; text: modelData; color: line.color; bold: line.bold; fontSize: 32 }
        }
    }

    title: qsTrId("stats.computer")

    Cells { height: 56; texts: qsTrId("stats.columns").split("|"); color: Theme.darkGold; bold: true }
    Column { id: levels; width: parent.width }
}
