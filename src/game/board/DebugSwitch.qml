import QtQuick
import Matsukaze

// The button at the top right that shows and hides a board's developer panel; there in developer mode only.
DebugObjSelf {
    id: root

    signal clicked()

    x: 900
    y: 4

    DebugBar.Button { objectName: "developer"; width: 120; sprite: "icons/gear"; onClicked: root.clicked() }
}
