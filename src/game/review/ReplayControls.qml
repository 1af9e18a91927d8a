import QtQuick
import Matsukaze

// The step buttons of a review, in the place of the near seat. A tap on the count asks where to jump.
StepButtons {
    id: root

    required property ReviewController game
    property alias jumpDialog: jump
    property alias field: jump.field

    x: Theme.margin
    y: 1604
    active: !game.playMode
    onFirst: game.SkipToGameStartTurn()
    onBack: game.BackTurn()
    onNext: game.NextTurn()
    onLast: game.SkipToGameEndTurn()
    onCounterTapped: jump.Open()

    Tag { objectName: "recordEnd"; anchors.right: parent.right; anchors.rightMargin: 20; y: -110; active: root.game.atRecordEnd; text: qsTrId("review.end") }
    JumpDialog {
        id: jump
        parent: root.game
        field.placeholder: root.counter.text
        onAccepted: root.game.SkipToTurn()
        onSlideToggled: on => root.game.AnimationActiveChenge(on)
    }
}
