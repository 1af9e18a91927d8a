import QtQuick
import Matsukaze

// One lesson of the list: a tap selects it, and its own button opens it at once.
ButtonView {
    id: root

    required property int slot
    required property string title
    required property string description
    required property bool achieved
    property bool selected: false
    signal replay()

    objectName: "lesson" + slot
    width: Theme.contentWidth
    height: 220

    ButtonFace {
        button: root
        face: root.selected ? "#f0d9a0" : Theme.paper

        ImageView { x: 34; anchors.verticalCenter: parent.verticalCenter; width: 110; height: 119; sprite: "piece/銀" }
        Heading { id: name; x: 170; y: 26; text: root.title; font: "JP"; color: Theme.ink }
        Tag {
            objectName: "seen"
            anchors { left: name.right; leftMargin: 24; verticalCenter: name.verticalCenter; verticalCenterOffset: 3 }
            height: 52
            text: root.achieved ? qsTrId("lessons.seen") : qsTrId("lessons.unseen")
            tint: root.achieved ? Theme.pine : Theme.main
        }
        Caption { x: 170; y: 104; width: 600; height: 92; wrap: true; text: root.description; font: "JP"; fontSize: 30; color: Theme.softInk }
        PushButton { objectName: "open"; x: 794; anchors.verticalCenter: parent.verticalCenter; width: 130; tint: Theme.pine; sprite: "icons/play"; onClicked: root.replay() }
    }
}
