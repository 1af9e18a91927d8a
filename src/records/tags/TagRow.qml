import QtQuick
import Matsukaze

// A tag on a card: its author above the players of its game.
TagSelectItem {
    id: root

    signal open()
    signal hide()

    function person(index: int): string { return names.length > index ? names[index] + "  " + ranks[index] : "" }

    width: Theme.contentWidth
    height: 290

    Card { anchors.fill: parent }
    ImageView { x: 40; y: 36; width: 52; height: 52; sprite: "icons/tag"; color: Theme.vermilion }
    Heading { objectName: "author"; x: 108; y: 26; width: 500; height: 68; text: root.person(0); color: Theme.ink; fontSize: Theme.largeText; elide: true }
    Tag { objectName: "new"; x: 626; y: 36; height: 52; active: root.unseen; text: "New"; tint: Theme.main }
    ImageView { x: 770; y: 40; width: 46; height: 46; sprite: "icons/heart"; color: Theme.vermilion }
    Caption { objectName: "likes"; x: 826; y: 26; width: 100; height: 68; text: root.likeText; color: Theme.ink; bold: true }
    Divider { x: 40; y: 104; width: root.width - 80 }

    Caption { objectName: "player1"; x: 44; y: 116; width: 480; text: root.person(1); color: Theme.ink; elide: true }
    Caption { objectName: "player2"; x: 44; y: 164; width: 480; text: root.person(2); color: Theme.ink; elide: true }
    Caption { objectName: "date"; x: 44; y: 220; text: root.dateText; color: Theme.softInk; fontSize: Theme.smallText }
    PushButton { objectName: "hide"; x: 540; y: 136; width: 120; height: 110; active: !root.own; sprite: "icons/hidden"; onClicked: root.hide() }
    PushButton { objectName: "open"; x: 674; y: 136; width: 246; height: 110; tint: Theme.main; text: qsTrId("tags.open"); onClicked: root.open() }
}
