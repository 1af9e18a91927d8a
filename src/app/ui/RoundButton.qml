import QtQuick
import Matsukaze

// A small round entry with its text below, and a red dot while it has `news`.
ButtonView {
    id: root

    property bool news: false

    implicitWidth: 160
    implicitHeight: 146
    opacity: interactable ? 1 : 0.5

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.down ? 4 : 0
        width: 100
        height: 100
        radius: 50
        color: root.down ? Theme.locked : Theme.plain
        border { width: 3; color: Theme.trim }

        ImageView { anchors { fill: parent; margins: 21 } sprite: root.sprite; color: Theme.gold }
        Rectangle { x: 72; y: -2; visible: root.news; width: 32; height: 32; radius: 16; color: Theme.vermilion; border { width: 3; color: Theme.paper } }
    }
    Caption { y: 102; width: root.width; text: root.text; fontSize: Theme.smallText; align: Text.AlignHCenter }
}
