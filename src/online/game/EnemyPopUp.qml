import QtQuick
import Matsukaze

// Says that the opponent wants a rematch, or has left, or that the player's own connection is gone.
Panel {
    id: root

    property bool disconnected: false
    property bool connectionLost: false

    objectName: "enemyPopUp"
    height: 110

    Caption {
        objectName: "text"
        anchors { fill: parent; leftMargin: 30; rightMargin: 30 }
        align: Text.AlignHCenter
        text: root.disconnected ? qsTrId("online.opponentLeft")
            : root.connectionLost ? qsTrId("online.ownConnectionLost") : qsTrId("online.opponentWantsRematch")
        color: root.disconnected || root.connectionLost ? Theme.mist : Theme.gold
        fontSize: Theme.buttonText
        bold: true
    }
    AnimatorView {
        controller: AnimationClip {
            duration: 0.25
            Track { property: "scale"; values: [0.6, 1]; easing.type: Easing.OutBack }
        }
    }
}
