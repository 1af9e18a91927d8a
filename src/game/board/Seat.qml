import QtQuick
import Matsukaze

// A player's side and name. The side's plate is lit while that player is to move.
SceneObject {
    id: root

    property alias sideLabel: side.label
    property alias nameLabel: nameText
    property alias name: nameText.text
    property bool toMove: false

    width: 640
    height: 60

    Tag { id: side; width: 128; tint: root.toMove ? Theme.gold : Theme.plain; label.objectName: "side" }
    Heading {
        id: nameText
        objectName: "name"
        anchors { fill: parent; leftMargin: side.width + 24 }
        fontSize: 44
        elide: true
    }
}
