import QtQuick
import Matsukaze

// The board in its usual place with all that stands round it: the two seats, the gauge, the think meter, the
// turn count, the hint and the name of an opening. It leaves the screen free from y = 1720 down.
ShogiBoard {
    id: root

    property alias farSeat: far
    property alias nearSeat: near
    property alias gauge: gauge
    property alias turnCount: turn

    x: Theme.margin
    y: 250
    playerSenteTextArray: [far.sideLabel, near.sideLabel]
    vsText: opponentCaption
    vsLevelText: far.nameLabel
    nearNameText: near.nameLabel
    turnText: turn
    hintText: hint
    thinkMeterImage: meter
    situationGaugeRoot: gauge
    situationGaugeImage: gauge.share
    computingSituationText: computing
    senkeiText: opening
    senkeiTextCopy: OpeningCopy { x: (Theme.contentWidth - width) / 2; y: 590 }

    Seat { id: far; objectName: "farSeat"; y: -170; toMove: root.sideToMove === (root.turned ? 0 : 1) }
    Caption {
        id: opponentCaption
        anchors { right: parent.right; verticalCenter: far.verticalCenter }
        active: !meter.visibleMeter && !computing.active
        fontSize: Theme.smallText
        color: Theme.mist
    }
    ThinkMeter { id: meter; anchors { right: parent.right; verticalCenter: far.verticalCenter } }
    Caption {
        id: computing
        anchors { right: parent.right; verticalCenter: far.verticalCenter }
        active: false
        text: qsTrId("board.computing")
        fontSize: Theme.smallText
        color: Theme.gold
    }
    SituationGauge { id: gauge; objectName: "gauge"; y: -69; width: parent.width; turned: root.turned }

    Seat {
        id: near
        objectName: "nearSeat"
        y: 1370
        name: qsTrId("board.player")
        toMove: root.sideToMove === (root.turned ? 1 : 0)
    }
    Caption { id: turn; objectName: "turn"; anchors { right: parent.right; verticalCenter: near.verticalCenter } }

    // The side marks are black and white, so the plate is neither.
    Caption {
        id: hint
        objectName: "hintText"
        anchors { right: parent.right; rightMargin: 40 }
        y: 1238
        height: 68
        active: false
        markup: true
        bold: true
        fontSize: Theme.largeText
        color: "white"

        Rectangle {
            z: -1
            anchors { fill: parent; leftMargin: -22; rightMargin: -22 }
            radius: 14
            color: "#2f86cc"
            border { width: 3; color: Theme.paper }
        }
    }
    OpeningBanner { id: opening; anchors.horizontalCenter: parent.horizontalCenter; y: 590 }
}
