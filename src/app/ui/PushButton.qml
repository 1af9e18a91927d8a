import QtQuick
import Matsukaze

// The ordinary button: `text`, an icon in `sprite`, or both. Its tint is Theme.main for the main action,
// Theme.pine for the second.
ButtonView {
    id: root

    property alias tint: face.face
    property alias fontSize: label.fontSize
    // Off for a coloured picture.
    property alias tintIcon: label.tintIcon

    implicitWidth: 390
    implicitHeight: Theme.buttonHeight

    ButtonFace {
        id: face
        button: root
        ButtonLabel { id: label; button: root; color: face.textColor }
    }
}
