import QtQuick
import Matsukaze

// Centred on its own position.
TextSpread {
    id: root

    property int fontSize: 120
    property color color: Theme.paper

    Row {
        id: line
        anchors.centerIn: parent

        Repeater {
            model: Array.from(root.text)
            Heading {
                id: letter
                required property string modelData
                text: modelData
                fontSize: root.fontSize
                color: root.color
                style: Text.Outline
                styleColor: root.effectColor
                opacity: root.fade
                scale: root.letterScale
                transform: Translate { x: (letter.x + letter.width / 2 - line.width / 2) * (root.spread - 1) }
            }
        }
    }
}
