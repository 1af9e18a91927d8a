import QtQuick
import Matsukaze

Probe {
    id: root
    objectName: "a"

    property bool timerFired: false
    property Component prototype: Probe { objectName: "copy" }

    Probe { objectName: "b" }
    Probe { objectName: "hidden"; active: false }
    Timer { interval: 60000; running: true; onTriggered: root.timerFired = true }
    AnimatorView {
        objectName: "animator"
        controller: AnimationClip { duration: 2; Track { property: "opacity"; values: [0, 1] } }
    }
}
