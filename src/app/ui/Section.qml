import QtQuick
import Matsukaze

// A heading above a paper card that holds the children in a column.
Column {
    id: root

    default property alias rows: column.data
    property alias title: heading.text
    property alias rowSpacing: column.spacing

    width: parent.width
    spacing: 10

    data: [
        Heading { id: heading; x: 8; width: root.width - 16; active: text !== ""; fontSize: Theme.largeText; color: Theme.gold },
        Card {
            width: root.width
            height: column.height + 2 * column.y
            Column { id: column; x: 44; y: 28; width: parent.width - 2 * x }
        }
    ]
}
