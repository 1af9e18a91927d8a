import QtQuick
import Matsukaze

// The player's general online figures.
Section {
    id: root

    readonly property var labels: qsTrId("stats.overviewRows").split("|")

    title: qsTrId("stats.overview")

    RecodeDefaultText { id: overview }
    Repeater {
        model: overview.figures
        Item {
            width: parent.width
            height: 114

            Divider { visible: index > 0 }
            Caption { width: 540; height: parent.height; text: root.labels[index]; color: Theme.ink; fontSize: Theme.buttonText }
            Heading { objectName: "figure" + index; x: 560; width: parent.width - x; height: parent.height; align: Text.AlignRight; text: modelData; color: Theme.ink; fontSize: 46 }
        }
    }
}
