import QtQuick
import Matsukaze

AnimatorView {
    active: false
    controller: AnimationClip {
        duration: 0.25
        Track { property: "scale"; values: [1, 0.92, 1.04, 1]; easing.type: Easing.InOutQuad }
    }
}
