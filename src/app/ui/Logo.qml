import QtQuick
import Matsukaze

// The game's name in brush strokes over the red sun.
Item {
    id: root

    implicitWidth: 960
    implicitHeight: 460

    Rectangle { anchors.centerIn: parent; width: root.height; height: width; radius: width / 2; color: Theme.vermilion; opacity: 0.92 }
    ImageView { anchors.centerIn: parent; width: root.height * 2; height: root.height * 0.5; sprite: "brush/松風将棋"; color: Theme.paper }
}
