import QtQuick
import Matsukaze

// Announces the game each time that it is shown, and then hides itself.
SceneObject {
    id: root

    property string text: qsTrId("game.start")
    signal finished()

    objectName: "startEffect"
    y: 760
    z: 4
    width: 1080
    height: 300

    InkBand { id: band; anchors.centerIn: parent; height: root.height }
    ImageView { id: words; anchors.centerIn: parent; width: 740; height: 170; sprite: "brush/" + root.text; color: Theme.paper }
    AnimatorView {
        controller: AnimationClip {
            duration: 1.5
            Track { property: "opacity"; values: [1, 1, 0]; times: [0, 0.82, 1] }
            Track { target: band; property: "opacity"; values: [0, 1, 1]; times: [0, 0.15, 1] }
            Track { target: words; property: "opacity"; values: [0, 0, 1, 1]; times: [0, 0.12, 0.3, 1] }
            Track { target: words; property: "scale"; values: [1.7, 1.7, 1, 1.04]; times: [0, 0.12, 0.32, 1]; easing.type: Easing.OutCubic }
        }
        onFinished: {
            root.active = false
            root.finished()
        }
    }
}
