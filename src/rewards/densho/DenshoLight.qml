import QtQuick
import Matsukaze

// The light that rises behind the board while the densho is in use (`light`), and the effect that closes it
// with the count of densho left, which is drawn over the board.
Item {
    id: root

    property alias light: light

    anchors.fill: parent

    component Glow: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0; color: "#202f62c9" }
            GradientStop { position: 1; color: "#902f86cc" }
        }
    }

    DenUseingBG {
        id: light
        objectName: "denshoLight"
        anchors.fill: parent
        active: false
        closeEffect: closing

        Glow { anchors.fill: parent }
        Rectangle {
            id: band
            objectName: "band"
            property real _Rate: 0
            property real _MaxRate: 0.8
            property real _FadeOutRate: 0

            y: root.height * (1 - _Rate) - height / 2
            width: parent.width
            height: 500
            opacity: (1 - _Rate / _MaxRate) * (1 - _FadeOutRate)
            gradient: Gradient {
                GradientStop { position: 0; color: "#008fe3ff" }
                GradientStop { position: 0.5; color: "#a08fe3ff" }
                GradientStop { position: 1; color: "#008fe3ff" }
            }
        }
        DensyouBG { spriteRenderer: band }
    }
    DenshoOffEffect {
        id: closing
        objectName: "denshoClosing"
        parent: root.parent
        z: 8
        anchors.fill: parent
        active: false
        timeRate: [fade]
        numText: [count]

        Glow {
            id: glow
            property real _TimeRate: 0
            anchors.fill: parent
            opacity: 1 - _TimeRate
        }
        TimeRate { id: fade; image: glow; time: 0.8 }
        Row {
            id: emblemCount
            anchors.centerIn: parent
            spacing: 20
            ImageView { width: 200; height: 200; sprite: "items/densho" }
            Caption { id: count; objectName: "count"; anchors.verticalCenter: parent.verticalCenter; serif: true; bold: true; fontSize: 96; color: "white"; style: Text.Outline; styleColor: "#c0172a4a" }
        }
        AnimatorView {
            controller: AnimationClip {
                duration: 1.2
                Track { target: emblemCount; property: "opacity"; values: [0, 1, 1, 0]; times: [0, 0.15, 0.7, 1] }
                Track { target: emblemCount; property: "scale"; values: [0.6, 1, 1.1]; times: [0, 0.2, 1] }
            }
            onFinished: closing.End()
        }
    }
}
