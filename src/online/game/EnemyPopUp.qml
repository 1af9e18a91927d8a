import QtQuick
import Matsukaze

// Says that the opponent wants a rematch, or has left.
Panel {
    id: root

    property bool disconnected: false

    objectName: "enemyPopUp"
    height: 110

    Caption {
        objectName: "text"
        anchors { fill: parent; leftMargin: 30; rightMargin: 30 }
        align: Text.AlignHCenter
        text: root.disconnected ? qsTrId("online.opponentLeft") : qsTrId("online.opponentWantsRematch")
        color: root.disconnected ? Theme.mist : Theme.gold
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
