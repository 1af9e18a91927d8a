import QtQuick
import Matsukaze

// Who stands better: the red part is the near player's `share`.
SceneObject {
    id: root

    property alias share: value

    height: 26

    ImageView { id: value; objectName: "share"; fillAmount: 0.5 }
    Rectangle { anchors.fill: parent; radius: height / 2; color: "#7f97bd" }
    Rectangle {
        property real shown: Math.max(0.03, Math.min(1, value.fillAmount))
        Behavior on shown { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
        width: root.width * shown
        height: root.height
        radius: height / 2
        color: Theme.vermilion
    }
    Rectangle { anchors.centerIn: parent; width: 3; height: parent.height + 12; color: Theme.paper; opacity: 0.7 }
}
