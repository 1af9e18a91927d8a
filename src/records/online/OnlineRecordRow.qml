import QtQuick
import Matsukaze

// A game on a card, between its two players. A tap on the opponent's picture opens their games.
OnlineRecordItem {
    id: root

    required property OnlineRecordList owner

    component Side: RecordSide {
        id: side
        property bool onRight: false

        x: onRight ? root.width - width - 24 : 24
        y: 24
        width: 170
        height: 186
        customRank: badge
        avatarItem: face

        Rectangle { width: 170; height: 186; radius: 16; color: side.won ? "#f3d68a" : "#ddd3bb"; border { width: 3; color: Theme.gold } }
        AvatarItem { id: face; x: 3; y: 12; width: 164; height: 164; portrait: true; active: root.owner.list.isNear(root) }
        RankBadge { id: badge; x: side.onRight ? 100 : -8; y: 116; width: 78 }
        Tag {
            objectName: "result"
            x: side.onRight ? 94 : -8
            y: -8
            width: 84
            height: 50
            text: side.won ? qsTrId("records.won") : qsTrId("records.lost")
            tint: side.won ? Theme.main : Theme.plain
        }
        Caption {
            objectName: "name"
            x: side.onRight ? -width - 16 : 186
            width: 256
            height: 64
            align: side.onRight ? Text.AlignRight : Text.AlignLeft
            text: side.name
            color: Theme.ink
            bold: true
            elide: true
        }
    }
    component Action: PushButton { height: 110; fontSize: Theme.bodyText }

    width: Theme.contentWidth
    height: 234
    player: left
    enemy: right

    Card { anchors.fill: parent }
    Side { id: left; objectName: "player" }
    Side {
        id: right
        objectName: "enemy"
        onRight: true

        Rectangle {
            x: -4
            y: 134
            width: 56
            height: 56
            radius: 28
            color: Theme.plain
            ImageView { anchors { fill: parent; margins: 11 } sprite: "icons/scroll" }
        }
        ButtonView { objectName: "games"; anchors.fill: parent; onClicked: root.owner.EnemyOnlineRecordScene(root.num) }
    }
    Rectangle { anchors.horizontalCenter: parent.horizontalCenter; y: 36; width: 3; height: 40; rotation: 20; color: Theme.gold }
    Row {
        x: 210
        y: 96
        spacing: 12

        Action { objectName: "detail"; width: 120; sprite: "icons/info"; onClicked: root.owner.OpenDetail(root.num) }
        Action { objectName: "review"; width: 276; sprite: "icons/play"; text: qsTrId("review.title"); tint: Theme.main; onClicked: root.owner.PlayButton(root.num) }
        Action { objectName: "export"; width: 120; sprite: "icons/export"; onClicked: root.owner.kifuExport.Open(root.num) }
    }
}
