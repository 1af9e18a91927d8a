import QtQuick
import Matsukaze

// An optional `label` above the options, which stand side by side as "choice0", "choice1" and so on.
ChoiceView {
    id: root

    property alias label: caption.text
    property alias labelColor: caption.color
    property int fontSize: Theme.bodyText
    property color chosenTint: Theme.pine
    property color otherTint: Theme.sand

    implicitWidth: parent ? parent.width : 0
    implicitHeight: row.y + row.height + 20

    Caption { id: caption; width: parent.width; height: text === "" ? 0 : 84; color: Theme.ink; fontSize: Theme.buttonText }
    Row {
        id: row
        y: caption.height
        spacing: 14

        Repeater {
            model: root.options.length
            PushButton {
                required property int index
                objectName: "choice" + index
                width: (root.width + row.spacing) / root.options.length - row.spacing
                height: 110
                text: root.options[index]
                fontSize: root.fontSize
                tint: index === root.value ? root.chosenTint : root.otherTint
                onClicked: root.Choose(index)
            }
        }
    }
}
