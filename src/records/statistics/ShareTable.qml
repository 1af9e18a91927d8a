import QtQuick
import Matsukaze

// Names with a count, a share and a bar, for a paper card.
Column {
    id: root

    required property ShareTexts texts
    property int rowHeight: 100

    width: parent.width

    Repeater {
        model: root.texts.rows
        Item {
            objectName: "row" + index
            width: root.width
            height: root.rowHeight

            Caption { objectName: "name"; y: 8; width: 500; height: 52; text: modelData.name; color: Theme.ink; elide: true }
            Caption { objectName: "count"; x: 510; y: 8; width: 180; height: 52; align: Text.AlignRight; text: modelData.count; color: Theme.softInk }
            Caption { objectName: "share"; x: 700; y: 8; width: root.width - x; height: 52; align: Text.AlignRight; text: modelData.share; color: Theme.ink; bold: true }
            ShareBar { y: 66; width: root.width; fill: modelData.fill }
        }
    }
}
