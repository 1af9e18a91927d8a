import QtQuick
import Matsukaze

// Who stands better. `share` is the near player's part; the bar shows Black's part in red from the left, as the
// evaluation graph shows Black's lead in red, and names both sides at its ends.
SceneObject {
    id: root

    property alias share: value
    property bool turned: false
    readonly property color whiteColour: "#7f97bd"

    height: 36

    ImageView { id: value; objectName: "share"; fillAmount: 0.5 }
    Caption {
        id: black
        objectName: "black"
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId("setup.black")
        fontSize: Theme.smallText
        bold: true
        color: Theme.vermilion
    }
    Caption {
        id: white
        objectName: "white"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        text: qsTrId("setup.white")
        fontSize: Theme.smallText
        bold: true
        color: root.whiteColour
    }

    Item {
        id: bar
        objectName: "bar"
        anchors { left: black.right; right: white.left; margins: 18; verticalCenter: parent.verticalCenter }
        height: 26

        Rectangle { anchors.fill: parent; radius: height / 2; color: root.whiteColour }
        Rectangle {
            objectName: "blackPart"
            property real blackShare: root.turned ? 1 - value.fillAmount : value.fillAmount
            property real shown: Math.max(0.03, Math.min(1, blackShare))
            Behavior on shown { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
            width: bar.width * shown
            height: bar.height
            radius: height / 2
            color: Theme.vermilion
        }
        Rectangle { anchors.centerIn: parent; width: 3; height: parent.height + 12; color: Theme.paper; opacity: 0.7 }
    }
}
