import QtQuick
import Matsukaze

// The light that rises behind the board while the densho is `lit`, and that fades over a second afterwards.
SceneObject {
    id: root

    property bool lit: false
    readonly property real maxRate: 0.8

    objectName: "denshoLight"
    anchors.fill: parent
    active: opacity > 0
    opacity: lit ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: root.lit ? 200 : 1000 } }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#202f62c9" }
            GradientStop { position: 1; color: "#902f86cc" }
        }
    }
    Rectangle {
        property real rate: 0
        NumberAnimation on rate { from: 0; to: root.maxRate; duration: 1000; loops: Animation.Infinite; running: root.active }

        y: root.height * (1 - rate) - height / 2
        width: parent.width
        height: 500
        opacity: 1 - rate / root.maxRate
        gradient: Gradient {
            GradientStop { position: 0; color: "#008fe3ff" }
            GradientStop { position: 0.5; color: "#a08fe3ff" }
            GradientStop { position: 1; color: "#008fe3ff" }
        }
    }
}
