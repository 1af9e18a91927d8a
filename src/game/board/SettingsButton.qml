import QtQuick
import Matsukaze

// Opens the controller's settings panel.
IconButton {
    required property GameControllerBase game

    objectName: "settings"
    sprite: "icons/gear"
    text: qsTrId("game.settings")
    onClicked: game.SettingDialogActive()
}
