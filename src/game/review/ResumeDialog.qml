import QtQuick
import Matsukaze

// Asks against whom play is to go on from the replayed position.
ConfirmDialog {
    id: root

    required property ReviewController game
    property alias levels: level

    objectName: "resumeDialog"
    title: qsTrId("review.resume")
    text: qsTrId("review.resumeQuestion")
    noText: qsTrId("common.cancel")
    yesText: qsTrId("setup.start")
    onAccepted: game.KansouRestart()

    property alias opponentCover: opponent

    ButtonCover {
        id: opponent
        objectName: "opponent"
        width: parent.width
        height: 110
        buttons: [computer, person]
        sprites: ["icons/check", ""]
        Component.onCompleted: Select(root.game.battleType)

        component Choice: PushButton {
            required property int index
            objectName: "choice" + index
            x: index * (width + 14)
            width: (opponent.width - 14) / 2
            fontSize: Theme.bodyText
            tint: index === root.game.battleType ? Theme.pine : Theme.sand
            onClicked: root.game.BattleTypeChenge(index)
        }
        Choice { id: computer; index: 0; text: qsTrId("review.computer") }
        Choice { id: person; index: 1; text: qsTrId("review.person") }
    }
    Dropdown { id: level; objectName: "level"; width: parent.width; interactable: root.game.battleType === 0; onChosen: root.game.CPUlevelSet() }
}
