import QtQuick
import Matsukaze

// The result in brush writing before a sun, or before a moon when the game was not won.
SceneObject {
    id: root

    property alias sprite: words.sprite
    property bool won: false

    width: 760
    height: 330

    Rectangle { anchors.centerIn: parent; width: root.height; height: width; radius: width / 2; color: root.won ? Theme.vermilion : "#41598a" }
    ImageView { id: words; objectName: "resultImage"; anchors.centerIn: parent; width: root.width; height: root.height * 0.56; color: Theme.paper }
}
