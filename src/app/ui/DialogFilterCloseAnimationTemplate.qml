import QtQuick
import Matsukaze

AnimatorView {
    active: false
    controller: AnimationClip {
        duration: 0.45
        Track { property: "opacity"; values: [1, 0] }
    }
}
