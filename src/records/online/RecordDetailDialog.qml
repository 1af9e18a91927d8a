import QtQuick
import Matsukaze

KifuDetail {
    id: root

    component Fact: Item {
        property alias label: name.text
        property alias text: value.text

        width: parent.width
        height: 62

        Caption { id: name; width: 220; height: parent.height; color: Theme.darkGold }
        Caption { id: value; x: 240; width: parent.width - x; height: parent.height; color: Theme.ink; bold: true; elide: true }
    }
    component Openings: Item {
        id: group
        property alias label: kind.text
        property var openings

        visible: openings.length > 0
        width: parent.width
        height: column.height

        Caption { id: kind; width: 220; height: 110; color: Theme.darkGold }
        Column {
            id: column
            x: 240
            spacing: 14
            Repeater {
                model: group.openings
                PushButton { objectName: "opening" + index; width: 600; height: 110; tint: Theme.pine; fontSize: Theme.bodyText; text: modelData.name; onClicked: root.SenkeiKifuOpen(modelData.id) }
            }
        }
    }

    anchors.fill: parent
    z: 10
    dialog: card

    Dialog {
        id: card
        objectName: "detailDialog"
        title: qsTrId("detail.title")
        spacing: 16

        Fact { objectName: "date"; label: qsTrId("detail.date"); text: root.datetime }
        Fact { objectName: "opponent"; label: qsTrId("detail.opponent"); text: root.enemyName + "  " + root.enemyRank }
        Fact { objectName: "winner"; label: qsTrId("detail.result"); text: root.winName }
        Fact { objectName: "moves"; label: qsTrId("detail.moves"); text: root.playCount }
        Fact { objectName: "time"; label: qsTrId("detail.time"); text: root.playTime }
        Openings { objectName: "strategies"; label: qsTrId("detail.strategies"); openings: root.senpou }
        Openings { objectName: "castles"; label: qsTrId("detail.castles"); openings: root.kakoi }

        buttons: PushButton { objectName: "close"; text: qsTrId("common.close"); onClicked: card.Close() }
    }
}
