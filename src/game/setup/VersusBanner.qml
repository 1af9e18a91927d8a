import QtQuick
import Matsukaze

// The player and the chosen opponent, face to face.
Panel {
    id: root

    property string opponentName
    property string playerSide
    property string opponentSide

    width: Theme.contentWidth
    height: 560

    component Contestant: Column {
        property alias sprite: piece.sprite
        property alias name: nameText.text
        property alias side: sideTag.text
        y: 56
        width: 360
        spacing: 22

        ImageView { id: piece; anchors.horizontalCenter: parent.horizontalCenter; width: 250; height: 270 }
        Heading { id: nameText; width: parent.width; align: Text.AlignHCenter }
        Tag { id: sideTag; anchors.horizontalCenter: parent.horizontalCenter; active: text !== "" }
    }

    Contestant { x: 30; sprite: "piece/玉"; name: qsTrId("board.player"); side: root.playerSide }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
        width: 180
        height: 180
        radius: 90
        color: Theme.vermilion
        ImageView { anchors { fill: parent; margins: 30 } sprite: "brush/" + qsTrId("setup.versus"); color: Theme.paper }
    }
    Contestant { x: root.width - width - 30; sprite: "piece/王"; name: root.opponentName; side: root.opponentSide }
}
