import QtQuick
import Matsukaze

// A large entry: a piece or picture in `sprite`, a name in `text` and a `note` below it.
ButtonView {
    id: root

    property alias tint: face.face
    property alias note: note.text
    property alias fontSize: name.fontSize

    implicitWidth: 465
    implicitHeight: 190

    ButtonFace {
        id: face
        button: root
        face: Theme.paper

        ImageView {
            id: emblem
            x: 30
            anchors.verticalCenter: parent.verticalCenter
            width: root.height * 0.56
            height: width * 1.08
            sprite: root.sprite
            opacity: root.interactable ? 1 : 0.5
        }
        Column {
            anchors { left: emblem.right; leftMargin: 22; right: parent.right; rightMargin: 26 }
            anchors.verticalCenter: parent.verticalCenter
            spacing: -4
            Heading { id: name; width: parent.width; text: root.text; color: face.textColor; fontSize: 48 }
            Caption {
                id: note
                active: text !== ""
                width: parent.width
                fontSize: Theme.smallText
                color: Qt.colorEqual(face.textColor, Theme.ink) ? Theme.softInk : Theme.softPaper
            }
        }
    }
}
