import QtQuick
import Matsukaze

AnimatorView {
    active: false
    controller: AnimationClip {
        duration: 0.35
        Track { property: "scale"; values: [0.85, 1]; easing.type: Easing.OutBack }
        Track { property: "opacity"; values: [0, 1, 1] }
    }
}
