import QtQuick
import Matsukaze

// The look of a square or a hand piece. A board has 81 of them, so the rarer marks are made only when needed.
PanelNode {
    id: root

    property real lift: fly ? 1 : 0
    Behavior on lift { NumberAnimation { id: lifting; duration: 110; easing.type: Easing.OutQuad } }

    width: 97.5
    height: 105
    onSettled: lifting.complete()
    onFlashed: flash.restart()

    Rectangle {
        id: ground
        anchors { fill: parent; margins: 1 }
        visible: root.lastMove || root.fly
        color: root.fly ? "#702f6b55" : "#70e0662e"
        NumberAnimation on opacity { id: flash; running: false; from: 0; to: 1; duration: 220 }
    }
    Loader {
        anchors.fill: parent
        active: root.goAbleStyle >= 0
        sourceComponent: DestinationMark {
            markStyle: root.goAbleStyle
            occupied: root.sprite !== ""
            rotation: root.goAbleForWhite ? 180 : 0
        }
    }
    Loader {
        anchors.fill: parent
        active: root.hintMark || root.tutorialMark || root.denshoMark !== PanelNode.NoDensho
        sourceComponent: AdviceMark {
            tint: root.tutorialMark ? Theme.vermilion
                : root.denshoMark === PanelNode.DenshoPromotion ? "#d0308c"
                : root.denshoMark === PanelNode.Densho ? "#7a45d6" : "#0f8cff"
        }
    }

    Item {
        anchors.fill: parent
        rotation: root.turned ? 180 : 0
        visible: !root.vacated

        Loader {
            active: root.lift > 0
            sourceComponent: ImageView {
                x: 4
                y: 4
                width: root.width
                height: root.height
                sprite: root.sprite
                color: "black"
                opacity: 0.3 * root.lift
            }
        }
        ImageView {
            id: piece
            property real brightness: 1
            y: -14 * root.lift
            width: root.width
            height: root.height
            scale: 1 + 0.12 * root.lift
            sprite: root.sprite
            color: root.fly ? Qt.rgba(brightness, brightness, brightness, 1) : "white"

            SequentialAnimation on brightness {
                running: root.fly
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 0.8; duration: 1000 }
                NumberAnimation { to: 1; duration: 1000 }
            }
        }
        Loader {
            x: 54
            y: 64
            active: root.text !== ""
            sourceComponent: Rectangle {
                width: 42
                height: 42
                radius: 21
                color: Theme.vermilion
                border { width: 2; color: Theme.paper }
                Caption { anchors.centerIn: parent; text: root.text; fontSize: Theme.smallText; bold: true }
            }
        }
        Loader {
            x: 58
            y: 1
            active: root.target !== PanelNode.NoTarget
            sourceComponent: ImageView {
                width: 38
                height: 38
                sprite: root.target === PanelNode.OwnTarget ? "board/danger" : "board/target"
            }
        }
    }

    Loader {
        anchors.centerIn: parent
        active: root.arrowSprite !== ""
        sourceComponent: ImageView {
            width: 3 * root.width
            height: 5 * root.height
            sprite: root.arrowSprite
            rotation: root.arrowForWhite ? 180 : 0
        }
    }
}
