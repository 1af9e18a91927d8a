import QtQuick
import Matsukaze

// A button that also repeats onLongPress while it is held.
ButtonExtention {
    id: root

    property alias tint: face.face

    implicitWidth: 225
    implicitHeight: Theme.buttonHeight

    ButtonFace {
        id: face
        button: root
        ButtonLabel { button: root; color: face.textColor }
    }
}
