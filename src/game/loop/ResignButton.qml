import QtQuick
import Matsukaze

// The resignation button of a ControlRow. The controller's touryouDialog is its `dialog`.
IconButton {
    id: root

    required property GameMoveController game
    property alias dialog: question

    objectName: "resign"
    sprite: "icons/flag"
    text: qsTrId("game.resign")
    tint: Theme.main
    onClicked: game.TouryouDialogOpen()

    ConfirmDialog {
        id: question
        objectName: "resignDialog"
        parent: root.game
        title: qsTrId("game.resign")
        text: qsTrId("game.resignQuestion")
        noText: qsTrId("game.playOn")
        yesText: qsTrId("game.resignYes")
        onAccepted: root.game.Resignation()
    }
}
