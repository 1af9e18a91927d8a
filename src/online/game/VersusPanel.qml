import QtQuick
import Matsukaze

// Introduces the two players to each other.
SceneObject {
    id: root

    property alias ownCard: own
    property alias enemyCard: enemy

    objectName: "versus"
    anchors.fill: parent
    z: 7
    active: false
    blocksTaps: true

    Rectangle { anchors.fill: parent; color: "#f0101b2e" }
    ProfileCard { id: enemy; objectName: "enemy"; y: 200; decorated: true }
    ProfileCard { id: own; objectName: "own"; y: 1120; decorated: true }
    Rectangle {
        id: seal
        anchors.centerIn: parent
        width: 250
        height: 250
        radius: 125
        color: Theme.vermilion
        ImageView { anchors { fill: parent; margins: 42 } sprite: "brush/" + qsTrId("setup.versus"); color: Theme.paper }
    }
    AnimatorView {
        controller: AnimationClip {
            duration: 0.5
            Track { target: enemy; property: "x"; values: [1080, Theme.margin]; easing.type: Easing.OutCubic }
            Track { target: own; property: "x"; values: [-960, Theme.margin]; easing.type: Easing.OutCubic }
            Track { target: seal; property: "scale"; values: [0, 0, 1]; easing.type: Easing.OutBack }
        }
    }
}
