import QtQuick
import Matsukaze

AnimatorView {
    active: false
    controller: AnimationClip {
        duration: 0.25
        Track { property: "opacity"; values: [0, 1] }
    }
}
