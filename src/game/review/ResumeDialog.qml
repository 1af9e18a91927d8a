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

    ChoiceRow {
        objectName: "opponent"
        options: [qsTrId("review.computer"), qsTrId("review.person")]
        value: root.game.battleType
        onChosen: index => root.game.BattleTypeChenge(index)
    }
    Dropdown { id: level; objectName: "level"; width: parent.width; interactable: root.game.battleType === 0; onChosen: root.game.CPUlevelSet() }
}
