import QtQuick
import Matsukaze

// The step buttons of a ReplayController, whose turnText is `counter` and whose underButtonAnimator is `beckoning`.
StepButtons {
    id: root

    required property ReplayController game
    property alias beckoning: glow

    x: Theme.margin
    onFirst: game.SkipToGameStartTurn()
    onBack: game.BackTurn()
    onNext: game.NextTurn()
    onLast: game.SkipToGameEndTurn()

    // After a while without a step, a ring swells round "next".
    SceneObject {
        id: glow
        x: 620
        width: 196
        height: root.height

        Rectangle { anchors { fill: parent; margins: -6 } radius: Theme.radius + 6; color: "transparent"; border { width: 6; color: Theme.gold } }
        AnimatorView {
            controller: AnimationClip {
                duration: 5
                loop: true
                Track { property: "opacity"; values: [0, 0, 1, 0, 1, 0]; times: [0, 0.6, 0.7, 0.8, 0.9, 1] }
            }
        }
    }
}
