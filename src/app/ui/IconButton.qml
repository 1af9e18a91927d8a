import QtQuick
import Matsukaze

// A button with its icon above a small text, for rows of many.
ButtonView {
    id: root

    property alias tint: face.face

    implicitWidth: 176
    implicitHeight: 140

    ButtonFace {
        id: face
        button: root

        Column {
            anchors.centerIn: parent
            ImageView {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 56
                height: 56
                sprite: root.sprite
                color: face.textColor
            }
            Caption {
                width: root.width - 26
                text: root.text
                color: face.textColor
                fontSize: Theme.smallText
                align: Text.AlignHCenter
                bold: true
            }
        }
    }
}
