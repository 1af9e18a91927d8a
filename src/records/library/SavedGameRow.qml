import QtQuick
import Matsukaze

// A saved game on a card. The selected one opens to show its buttons.
KifuItem {
    id: root

    signal tapped()
    signal replay()
    signal rename()
    signal exportRecord()
    signal remove()

    width: Theme.contentWidth
    height: checkBox ? 336 : 200

    ButtonView {
        objectName: "select"
        anchors.fill: parent
        onClicked: root.tapped()
        Card { anchors.fill: parent; tint: root.checkBox ? Theme.paper : Theme.softPaper }
    }
    Tag { objectName: "result"; x: 40; y: 36; width: 170; text: root.winText; tint: root.won ? Theme.main : Theme.plain }
    Heading { objectName: "title"; x: 232; y: 28; width: 690; height: 76; text: root.titleText; color: root.damaged ? Theme.darkGold : Theme.ink; fontSize: Theme.largeText; elide: true }
    Caption { objectName: "details"; x: 40; y: 116; width: 550; text: [root.levelText, root.tebanText, root.tesuuText].join("   "); color: Theme.ink }
    Caption { objectName: "date"; x: 600; y: 122; width: 320; align: Text.AlignRight; text: root.daylText; color: Theme.softInk; fontSize: Theme.smallText }

    component Action: PushButton { height: 110; fontSize: Theme.bodyText }
    Row {
        x: 40
        y: 190
        spacing: 14
        visible: root.checkBox

        Action { objectName: "delete"; width: 120; sprite: "icons/trash"; onClicked: root.remove() }
        Action { objectName: "rename"; width: 120; sprite: "icons/pencil"; visible: !root.damaged; onClicked: root.rename() }
        Action { objectName: "export"; width: 270; sprite: "icons/export"; text: qsTrId("library.export"); visible: !root.damaged; onClicked: root.exportRecord() }
        Action { objectName: "replay"; width: 328; sprite: "icons/play"; text: qsTrId("library.replay"); tint: Theme.main; visible: !root.damaged; onClicked: root.replay() }
    }
}
