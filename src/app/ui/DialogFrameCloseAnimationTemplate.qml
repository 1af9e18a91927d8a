import QtQuick
import Matsukaze

AnimatorView {
    active: false
    controller: AnimationClip {
        duration: 0.3
        Track { property: "scale"; values: [1, 0.9]; easing.type: Easing.InQuad }
        Track { property: "opacity"; values: [1, 0] }
    }
}
