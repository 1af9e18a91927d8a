import QtQuick
import Matsukaze

// Its open list names the rows "option0", "option1" and so on.
DropdownView {
    id: root

    implicitWidth: 460
    implicitHeight: 110
    opacity: interactable ? 1 : 0.5

    FieldFrame { lit: root.expanded }
    Caption {
        anchors { fill: parent; leftMargin: 28; rightMargin: 84 }
        text: root.options[root.value] ?? ""
        color: Theme.ink
        fontSize: Theme.buttonText
    }
    ImageView {
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        width: 48
        height: 48
        sprite: "icons/down"
        color: Theme.softInk
    }

    Loader {
        parent: Scenes.overlay
        anchors.fill: parent
        active: root.expanded
        sourceComponent: ButtonView {
            id: cover
            silent: true
            onClicked: root.expanded = false

            Rectangle { anchors.fill: parent; color: "#60060a14" }
            Card {
                readonly property point below: root.mapToItem(Scenes.overlay, 0, root.height + 8)
                x: below.x
                y: Math.min(below.y, cover.height - height - Theme.margin)
                width: root.width
                height: Math.min(root.options.length, 8.5) * 110 + 32
                blocksTaps: true

                ScrollList {
                    id: list
                    anchors { fill: parent; margins: 16 }
                    spacing: 0
                    Component.onCompleted: Reveal(rows.itemAt(root.value))

                    Repeater {
                        id: rows
                        model: root.options
                        ButtonView {
                            id: row
                            required property int index
                            required property string modelData
                            objectName: "option" + index
                            width: list.width
                            height: 110
                            onClicked: root.Choose(index)

                            Rectangle {
                                anchors.fill: parent
                                radius: 12
                                color: row.index === root.value ? Theme.pine : row.down ? Theme.rule : "transparent"
                            }
                            Caption {
                                anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
                                text: row.modelData
                                color: row.index === root.value ? Theme.paper : Theme.ink
                                fontSize: Theme.buttonText
                            }
                        }
                    }
                }
            }
        }
    }
}
