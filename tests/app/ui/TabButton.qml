import QtQuick
import Matsukaze

// One of several choices side by side; the chosen one is paper. Give them all the same `group`.
ToggleView {
    id: root

    property alias fontSize: label.fontSize
    // On a paper card the chosen one is Theme.pine instead.
    property color chosenTint: Theme.paper

    implicitWidth: 310
    implicitHeight: Theme.buttonHeight

    ButtonFace {
        id: face
        button: root
        face: root.isOn ? root.chosenTint : Theme.plain
        ButtonLabel { id: label; button: root; color: face.textColor }
    }
}
