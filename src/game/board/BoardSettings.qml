import QtQuick
import Matsukaze

// The settings that slide in over a board. The controller's settingDialog is its `panel`; its children are
// further buttons beside "close".
SceneObject {
    id: root

    property alias panel: sheet
    default property alias buttons: row.data

    objectName: "boardSettings"
    anchors.fill: parent
    z: 20

    data: [
        ButtonView {
            id: dimming
            anchors.fill: parent
            active: false
            silent: true
            onClicked: sheet.Close()
            Rectangle { anchors.fill: parent; color: Theme.dimming; opacity: 1 - Math.abs(sheet.x - Theme.margin) / root.width }
        },
        AnimationDialog {
            id: sheet
            width: Theme.contentWidth
            height: card.height
            closePosi: Qt.point(1080, 0)
            animationTime: 0.18
            openActiveObjes: [dimming, card]

            Card {
                id: card
                width: parent.width
                height: column.height + 2 * column.y
                active: false
                blocksTaps: true

                Column {
                    id: column
                    x: 50
                    y: 44
                    width: parent.width - 2 * x
                    spacing: 16

                    Heading { width: parent.width; align: Text.AlignHCenter; text: qsTrId("game.settings"); color: Theme.ink; fontSize: 58 }
                    GameSettingsPanel {}
                    Row {
                        id: row
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 30
                        layoutDirection: Qt.RightToLeft
                        PushButton { objectName: "close"; text: qsTrId("common.close"); tint: Theme.pine; onClicked: sheet.Close() }
                    }
                }
            }
        }
    ]
}
