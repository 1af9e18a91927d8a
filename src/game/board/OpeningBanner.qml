import QtQuick
import Matsukaze

// The name of an opening or castle, which passes over the board each time that it is shown.
Heading {
    id: root

    objectName: "opening"
    active: false
    width: 860
    height: 140
    align: Text.AlignHCenter
    fontSize: 76

    InkBand { z: -1; anchors.centerIn: parent; height: parent.height }
    AnimatorView {
        controller: AnimationClip {
            duration: 1.8
            Track { property: "opacity"; values: [0, 1, 1, 0]; times: [0, 0.12, 0.8, 1] }
            Track { property: "scale"; values: [1.25, 1, 1]; times: [0, 0.15, 1]; easing.type: Easing.OutCubic }
        }
        onFinished: root.active = false
    }
}
