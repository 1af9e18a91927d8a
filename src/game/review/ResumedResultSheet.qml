import QtQuick
import Matsukaze

// The end of a game that was resumed from a review. The scene says where `firstButton` leads.
ResultSheet {
    id: root

    required property ReviewController game
    readonly property alias firstButton: first

    openHeight: 640
    kifuResultButton: save

    PushButton { objectName: "toReplay"; width: parent.width; height: 140; tint: Theme.main; sprite: "icons/rewind"; text: qsTrId("review.backToMove"); onClicked: root.game.ReturnKifuPlayMode() }
    PushButton { objectName: "fromStart"; width: parent.width; sprite: "icons/first"; text: qsTrId("review.fromStart"); onClicked: root.game.Retry() }

    buttons: [
        IconButton { id: first },
        IconButton { objectName: "setup"; sprite: "icons/gear"; text: qsTrId("result.setUp"); onClicked: root.game.NormalTikyokuSetup() },
        IconButton { id: save; objectName: "save"; sprite: "icons/save"; text: qsTrId("save.button"); onClicked: root.game.UserKifuCheckButton() }
    ]
}
