import QtQuick
import Matsukaze

// The hint dialog with its video offer, and the note that first tells of it.
HintOffer {
    id: root

    property bool sale: false
    signal videoWanted()

    anchors.fill: parent
    z: 10
    exchange: diamonds
    videoConfirmation: confirmation
    videoHintAppeal: appeal

    ButtonView {
        id: appeal
        objectName: "hintAppeal"
        // Between the player's name and the move counter, its tip over the hint button.
        x: 444
        y: 1586
        width: 376
        height: 120
        active: false
        onClicked: root.DeleteVideoHintAppeal()

        Rectangle { x: 12; y: 100; width: 32; height: 32; rotation: 45; color: Theme.paper; antialiasing: true }
        Rectangle { anchors.fill: parent; radius: 18; color: Theme.paper }
        Caption { anchors { fill: parent; leftMargin: 22; rightMargin: 62 } text: qsTrId("hint.appeal"); color: Theme.ink; bold: true; wrap: true; bestFit: true }
        ImageView { x: parent.width - 56; anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44; sprite: "icons/close"; color: Theme.softInk }
    }
    HintExchange {
        id: diamonds
        extras: [
            SaleTag { anchors.horizontalCenter: parent.horizontalCenter; active: root.sale },
            PushButton {
                objectName: "video"
                width: parent.width
                tint: Theme.pine
                sprite: root.coolDown === "" ? "icons/video" : "icons/clock"
                text: root.coolDown === "" ? qsTrId("hint.byVideo") : qsTrId("hint.nextVideo") + "  " + root.coolDown
                interactable: root.coolDown === ""
                onClicked: confirmation.Open()
            }
        ]
    }
    ConfirmDialog {
        id: confirmation
        objectName: "hintVideo"
        title: qsTrId("game.hint")
        text: qsTrId("hint.videoQuestion")
        noText: qsTrId("common.cancel")
        yesText: qsTrId("game.watchVideo")
        yesButton.sprite: "icons/video"
        onAccepted: root.videoWanted()
    }
}
