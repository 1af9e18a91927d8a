import QtQuick
import Matsukaze

IbifuriGauge {
    id: root

    objectName: "rookGauge"
    width: parent.width

    component Side: Item {
        property alias name: label.text
        property alias text: percentage.text
        property alias fill: bar.fill
        property alias tint: bar.tint

        width: parent.width
        height: 104

        Caption { id: label; width: 560; height: 56; color: Theme.ink }
        Caption { id: percentage; anchors.right: parent.right; height: 56; color: Theme.ink; bold: true }
        ShareBar { id: bar; y: 60; width: parent.width; height: 26 }
    }

    Section {
        title: qsTrId("stats.rookGauge")

        ChoiceRow {
            options: [qsTrId("stats.own"), qsTrId("stats.everybody")]
            takesChoice: false
            value: root.showsAllUsers ? 1 : 0
            onChosen: index => index === 0 ? root.UserGauge() : root.AllUserGauge()
        }
        Side { objectName: "static"; name: qsTrId("stats.static"); text: root.ibishaText; fill: root.ibishaGauge; tint: Theme.vermilion }
        Side { objectName: "ranging"; name: qsTrId("stats.ranging"); text: root.furibishaText; fill: root.furibishaGauge; tint: Theme.plain }
    }
}
