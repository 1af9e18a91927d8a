import QtQuick
import Matsukaze

// The player's own row is paper, and has an arrow.
RankingItem {
    id: root

    readonly property color ink: own ? "#323232" : "white"
    signal tapped()

    width: Theme.contentWidth
    height: 120

    Card { anchors.fill: parent; tint: root.own ? Theme.paper : Theme.plain }
    ImageView { x: 8; y: 42; width: 36; height: 36; active: root.own; sprite: "icons/play"; color: Theme.vermilion }
    Medal { id: medal; objectName: "medal"; x: 66; y: 20; place: root.rank }
    Heading { objectName: "rank"; x: 42; width: 128; height: root.height; active: !medal.visible; align: Text.AlignHCenter; text: root.rankText; color: root.ink; fontSize: Theme.largeText }
    Tag { x: 180; y: 36; width: 62; height: 48; active: text !== ""; text: root.languageMark; tint: Theme.pine }
    Caption { objectName: "name"; x: 260; width: root.width - x - 230; height: root.height; text: root.nameText; color: root.ink; fontSize: Theme.buttonText; bold: true; elide: true }
    Heading { objectName: "score"; x: root.width - 220; width: 184; height: root.height; align: Text.AlignRight; text: root.scoreText; color: root.ink; fontSize: Theme.largeText }
    ButtonView { objectName: "profile"; anchors.fill: parent; onClicked: root.tapped() }
}
