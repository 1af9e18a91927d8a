import QtQuick
import Matsukaze

// The developer panel of an avatar screen, above its title.
DebugBar {
    id: root

    required property AvatarManager manager

    x: 247
    active: false

    DebugBar.Button { objectName: "diamonds"; width: 190; text: qsTrId("developer.diamonds"); onClicked: root.manager.DebugDiamonds() }
    DebugBar.Button { objectName: "allParts"; width: 190; text: qsTrId("developer.allParts"); onClicked: root.manager.DebugAllParts() }
    DebugBar.Button { objectName: "noParts"; width: 190; text: qsTrId("developer.noParts"); onClicked: root.manager.DebugNoParts() }
}
