import QtQuick
import Matsukaze

SceneObject {
    ImageView { anchors.fill: parent; sprite: "backdrop/waves" }
    Logo { x: Theme.margin; y: 190 }
}
