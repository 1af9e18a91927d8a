import QtQuick
import Matsukaze

// The backgrounds' previews, "choice0" to "choice2".
ChoiceView {
    id: root

    options: [qsTrId("background.waves"), qsTrId("background.hemp"), qsTrId("background.tortoise")]
    implicitWidth: parent.width
    implicitHeight: row.height

    Row {
        id: row
        spacing: 24

        Repeater {
            model: Theme.backdrops.length
            ButtonView {
                id: option
                required property int index
                readonly property bool chosen: index === root.value
                objectName: "choice" + index
                width: (root.width + row.spacing) / Theme.backdrops.length - row.spacing
                height: preview.height + 84
                onClicked: root.Choose(index)

                Rectangle { anchors { fill: preview; margins: -8 } radius: 10; color: option.chosen ? Theme.vermilion : Theme.gold }
                ImageView {
                    id: preview
                    x: 8
                    y: 8
                    width: option.width - 16
                    height: width * 1.25
                    sprite: Theme.backdrops[option.index]
                    ImageView { anchors.centerIn: parent; width: 110; height: 120; sprite: "piece/王"; active: option.chosen }
                }
                Caption {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    text: root.options[option.index]
                    align: Text.AlignHCenter
                    bold: option.chosen
                    color: option.chosen ? Theme.main : Theme.ink
                }
            }
        }
    }
}
