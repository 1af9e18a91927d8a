import QtQuick
import Matsukaze

SearchDialog {
    id: root

    component Query: Column {
        property alias label: caption.text
        property alias field: input
        signal submitted()

        spacing: 10

        Caption { id: caption; color: Theme.darkGold; bold: true }
        Row {
            spacing: 16
            InputField { id: input; objectName: "input"; width: 684 }
            PushButton { objectName: "go"; width: 140; height: 110; sprite: "icons/search"; tint: Theme.main; onClicked: submitted() }
        }
    }

    anchors.fill: parent
    z: 10
    dialog: card
    nameText: player.field
    senkeiText: opening.field
    found: players
    itemOrigin: UserNameItem {
        id: row
        width: players.width
        height: 120
        playerCustomRank: badge

        RankBadge { id: badge; x: 20; y: 14; width: 92 }
        Caption { objectName: "name"; x: 164; width: 440; height: row.height; text: row.nameText; color: Theme.ink; bold: true; elide: true }
        Caption { x: 620; width: 200; height: row.height; align: Text.AlignRight; text: row.datetime; color: Theme.softInk; fontSize: Theme.smallText }
        Divider { anchors.bottom: parent.bottom }
        ButtonView { objectName: "open"; anchors.fill: parent; onClicked: row.EnemyOnlineRecordScene() }
    }

    Dialog {
        id: card
        objectName: "searchDialog"
        title: qsTrId("search.title")
        onActiveChanged: if (active) root.Reset()

        Column {
            visible: !root.listMode
            spacing: 24

            Query { id: player; objectName: "byPlayer"; label: qsTrId("search.player"); onSubmitted: root.UserNameDialogDecision() }
            Query { id: opening; objectName: "byOpening"; label: qsTrId("search.opening"); onSubmitted: root.SenkeiDialogDecision() }
            ScrollList {
                width: 840
                height: Math.min(root.senkeiItemList.length, 4.5) * 110
                spacing: 0

                Repeater {
                    model: root.senkeiItemList
                    ButtonView {
                        objectName: "suggestion" + index
                        width: 840
                        height: 110
                        text: modelData
                        onClicked: opening.field.text = text

                        Caption { x: 28; width: 780; height: 110; text: modelData; color: Theme.ink }
                        Divider { anchors.bottom: parent.bottom }
                    }
                }
            }
            Item {
                width: 840
                height: 60
                Caption { objectName: "notice"; anchors.fill: parent; align: Text.AlignHCenter; text: root.noticeText; color: Theme.vermilion }
                Spinner { objectName: "busy"; anchors.centerIn: parent; width: 70; height: 70; active: root.loading }
            }
        }
        ScrollList { id: players; width: parent.width; height: 900; active: root.listMode; spacing: 0 }

        buttons: PushButton { objectName: "close"; text: qsTrId("common.close"); onClicked: card.Close() }
    }
}
