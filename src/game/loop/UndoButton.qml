import QtQuick
import Matsukaze

// The undo button of a ControlRow, with the offers that it opens. The scene also needs a RewardedVideo.
UndoButtonView {
    id: root

    required property GameMoveController game

    mattaHaveDialog: ticketOffer
    hintVideoOfferDialog: videoOffer

    IconButton {
        objectName: "undo"
        anchors.fill: parent
        sprite: "icons/undo"
        text: qsTrId("game.undo")
        tint: root.hasTickets ? Theme.pine : Theme.plain
        interactable: root.hasTickets || !root.guarded
        onClicked: root.game.MattaDialogJudge()
    }
    ConfirmDialog {
        id: ticketOffer
        objectName: "ticketOffer"
        parent: root.game
        title: qsTrId("game.undo")
        text: qsTrId("undo.ticket")
        noText: qsTrId("common.cancel")
        yesText: qsTrId("undo.useTicket")
        onAccepted: root.game.MattaHaveUse()

        Paragraph { objectName: "held"; text: root.haveText; color: Theme.darkGold; bold: true }
    }
    ConfirmDialog {
        id: videoOffer
        objectName: "videoOffer"
        parent: root.game
        title: qsTrId("game.undo")
        text: qsTrId("undo.video")
        noText: qsTrId("common.cancel")
        yesText: qsTrId("game.watchVideo")
        yesButton.sprite: "icons/video"
        onAccepted: root.game.VideoShow()
    }
}
