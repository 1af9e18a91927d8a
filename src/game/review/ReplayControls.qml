import QtQuick
import Matsukaze

// The step buttons of a review or a replay, in the place of the near seat. A tap on the count asks where to jump.
StepButtons {
    id: root

    // A ReviewController or a KifuPlay.
    required property var game
    property alias jumpDialog: jump
    property alias field: target

    x: Theme.margin
    y: 1604
    onFirst: game.SkipToGameStartTurn()
    onBack: game.BackTurn()
    onNext: game.NextTurn()
    onLast: game.SkipToGameEndTurn()
    onCounterTapped: jump.Open()

    Tag { objectName: "recordEnd"; anchors.right: parent.right; anchors.rightMargin: 20; y: -110; active: root.game.atRecordEnd; text: qsTrId("review.end") }
    ConfirmDialog {
        id: jump
        objectName: "jumpDialog"
        parent: root.game
        title: qsTrId("review.jump")
        text: qsTrId("review.jumpQuestion")
        noText: qsTrId("common.close")
        yesText: qsTrId("review.go")
        onActiveChanged: if (active) target.takeFocus()
        onAccepted: root.game.SkipToTurn()

        InputField { id: target; objectName: "turn"; characterLimit: 4; inputMethodHints: Qt.ImhDigitsOnly; placeholder: root.counter.text }
        SwitchRow { objectName: "animation"; text: qsTrId("review.animation"); isOn: true; onToggled: on => root.game.AnimationActiveChenge(on) }
    }
}
