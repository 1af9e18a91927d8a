import QtQuick
import Matsukaze

Grid {
    id: root

    required property AvatarManager manager
    property int buttonHeight: 140

    columns: 1
    spacing: 16

    Repeater {
        model: 2
        IconButton {
            required property int index
            objectName: index === 0 ? "male" : "female"
            width: 150
            height: root.buttonHeight
            sprite: "icons/" + objectName
            text: index === 0 ? qsTrId("avatar.male") : qsTrId("avatar.female")
            tint: root.manager.sexType === index + 1 ? Theme.pine : Theme.plain
            onClicked: root.manager.AvatarSexTypeChangeButton(index + 1)
        }
    }
}
