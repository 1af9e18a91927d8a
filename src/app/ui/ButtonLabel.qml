import QtQuick
import Matsukaze

// A button's icon and text, centred side by side.
Row {
    id: root

    required property ButtonView button
    required property color color
    property int fontSize: Theme.buttonText
    property bool tintIcon: true

    anchors.centerIn: parent
    spacing: 12

    ImageView {
        id: icon
        anchors.verticalCenter: parent.verticalCenter
        active: sprite !== ""
        width: root.fontSize * 1.4
        height: width
        sprite: root.button.sprite
        color: root.tintIcon ? root.color : "white"
    }
    Caption {
        anchors.verticalCenter: parent.verticalCenter
        active: text !== ""
        width: Math.min(implicitWidth, root.button.width - 36 - (icon.active ? icon.width + root.spacing : 0))
        text: root.button.text
        color: root.color
        fontSize: root.fontSize
        align: Text.AlignHCenter
        lineHeight: text.includes("\n") ? 0.85 : 1
        bold: true
    }
}
