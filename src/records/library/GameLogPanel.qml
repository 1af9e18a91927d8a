import QtQuick
import Matsukaze

// The last games on a paper card.
TaikyokuLogManager {
    id: root

    objectName: "gameLog"
    width: Theme.contentWidth
    height: dataMax * interbal + 2 * rows.y
    content: rows
    rowPrefab: TaikyokuLogNode {
        id: row
        width: rows.width
        height: root.interbal

        Divider { visible: row.y > 0 }
        Caption { width: 220; height: row.height; text: row.date; color: Theme.softInk }
        Caption { x: 250; width: 280; height: row.height; text: row.level; color: Theme.ink; bold: true }
        Caption { x: 550; width: 160; height: row.height; text: row.sente; color: Theme.ink }
        Tag { anchors { right: parent.right; verticalCenter: parent.verticalCenter } width: 130; text: row.result; tint: row.won ? Theme.main : Theme.plain }
    }

    Card { anchors.fill: parent }
    Item { id: rows; x: 44; y: 24; width: root.width - 2 * x }
    Paragraph { anchors.centerIn: parent; active: root.empty; text: qsTrId("library.noGames"); color: Theme.softInk }
}
