import QtQuick
import Matsukaze

// The three choices of a game on a paper card.
GameChoices {
    id: root

    readonly property string opponentName: level.options[level.value] ?? ""

    width: Theme.contentWidth
    height: rows.height + 2 * rows.y
    cpuLevelDd: level
    senteTypeButtonCover: side
    cpuTeaiDropdown: handicap

    component LabelledRow: Item {
        property alias text: label.text
        width: parent.width
        height: 110
        Caption { id: label; width: 250; height: parent.height; color: Theme.ink; fontSize: Theme.buttonText; bold: true }
    }

    Card { anchors.fill: parent }
    Column {
        id: rows
        x: 44
        y: 40
        width: parent.width - 2 * x
        spacing: 26

        LabelledRow {
            text: qsTrId("setup.opponent")
            Dropdown {
                id: level
                objectName: "level"
                x: 270
                width: parent.width - x
                interactable: !root.cpuCover
                onChosen: root.CPUlevelChenge()
            }
        }
        LabelledRow {
            text: qsTrId("setup.side")
            ChoiceRow {
                id: side
                objectName: "side"
                x: 270
                width: parent.width - x
                options: root.handicapped ? [qsTrId("664"), qsTrId("665")] : [qsTrId("setup.black"), qsTrId("setup.white")]
                opacity: root.tebanCover ? 0.35 : 1
                onChosen: index => root.SenteTypeChenge(index)

                SceneObject { objectName: "cover"; anchors.fill: parent; active: root.tebanCover; blocksTaps: true }
            }
        }
        LabelledRow {
            text: qsTrId("setup.handicap")
            Dropdown { id: handicap; objectName: "handicap"; x: 270; width: parent.width - x; onChosen: root.CpuTeaiDropdownChange() }
        }
    }
}
