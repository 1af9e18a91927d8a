import QtQuick
import Matsukaze

// The densho arrives in a flash. It plays each time that it is shown, and hides itself at the end.
SceneObject {
    id: root

    anchors.fill: parent
    z: 5
    active: false

    Rectangle { id: flash; anchors.fill: parent; color: "#8fe3ff" }
    Rectangle { id: ring; anchors.centerIn: parent; width: 500; height: 500; radius: 250; color: "transparent"; border { width: 16; color: "#8fe3ff" } }
    ImageView { id: emblem; anchors.centerIn: parent; width: 440; height: 440; sprite: "items/densho" }
    AnimatorView {
        controller: AnimationClip {
            name: "Denshou_UseAnimation"
            duration: 1.3
            Track { property: "opacity"; values: [0, 1, 1, 0]; times: [0, 0.1, 0.85, 1] }
            Track { target: emblem; property: "scale"; values: [0.2, 1, 1, 1.5]; times: [0, 0.3, 0.75, 1]; easing.type: Easing.OutBack }
            Track { target: ring; property: "scale"; values: [0, 0, 2.4]; times: [0, 0.25, 1] }
            Track { target: flash; property: "opacity"; values: [0, 0.1, 0.5, 0]; times: [0, 0.7, 0.78, 1] }
        }
        onFinished: root.active = false
    }
}
