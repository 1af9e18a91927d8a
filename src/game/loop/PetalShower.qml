import QtQuick
import Matsukaze

// Cherry petals and gold leaf that fall through the screen once, when it is shown.
SceneObject {
    id: root

    anchors.fill: parent

    AnimatorView { id: fall; controller: AnimationClip { duration: 4.5 } }
    Repeater {
        model: root.active && fall.progress < 1 ? 44 : 0
        Rectangle {
            // Multiples of irrational numbers scatter evenly, and alike in every game.
            readonly property real across: index * 0.618 % 1
            readonly property real lag: index * 0.414 % 1
            readonly property real way: fall.progress * 1.9 - lag * 0.9

            x: across * root.width + 70 * Math.sin(way * 9 + index)
            y: way * (root.height + 80) - 40
            width: 22 + index % 4 * 5
            height: width * (0.25 + 0.45 * Math.abs(Math.sin(way * 14 + index)))
            radius: index % 3 ? height / 2 : 2
            rotation: way * 700 + index * 47
            color: index % 3 ? "#f8c9d4" : "#efc960"
            antialiasing: true
        }
    }
}
