import QtQuick
import Matsukaze

// The densho's button in a ControlRow, with all that it opens over the game.
DenshoAssist {
    id: root

    emblem: piece
    useDialog: offer
    shop: store
    useEffect: arrival
    onMessage: text => note.Show(text, 3)
    // What it opens lies over the game, and keeps its look.
    opacity: withoutEngine || (tooLate && !denshoUsing) ? 0.5 : 1

    ButtonView {
        id: button
        objectName: "densho"
        anchors.fill: parent
        interactable: root.usable
        onClicked: root.DenshoDialogOpenButton()

        ButtonFace { button: button; face: "#24589f" }
    }
    DenshoEmblem { id: piece; anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 66; height: 66 }
    Caption {
        objectName: "denshoCount"
        x: 14
        y: 80
        width: parent.width - 2 * x
        align: Text.AlignHCenter
        text: qsTrId("densho.name") + " " + root.countText
        fontSize: Theme.smallText
        bold: true
    }

    DenshoEffect { id: arrival; parent: root.game }
    Dialog {
        id: offer
        objectName: "denshoDialog"
        parent: root.game
        title: qsTrId("densho.name")

        ImageView { anchors.horizontalCenter: parent.horizontalCenter; width: 180; height: 180; sprite: "items/densho" }
        Paragraph { text: qsTrId("densho.about") }
        BalanceRow { itemType: DiamondTextSet.Densho }

        buttons: [
            PushButton { objectName: "cancel"; text: qsTrId("common.cancel"); onClicked: offer.Close() },
            PushButton { objectName: "use"; text: qsTrId("densho.use"); tint: Theme.main; onClicked: root.DenshoUseButton() }
        ]
    }
    DenshoStore { id: store; parent: root.game }
    PassingNote { id: note; objectName: "denshoNote"; parent: root.game; y: 1250 }
}
