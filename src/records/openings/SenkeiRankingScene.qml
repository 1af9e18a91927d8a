import QtQuick
import Matsukaze

SenkeiRankManager {
    id: root

    list: ranking
    loadObj: busy
    senkeiRankNode: SenkeiRankNode {
        id: row
        width: ranking.width
        height: 130

        Rectangle { anchors.fill: parent; radius: 12; visible: row.striped; color: "#18806030" }
        Heading { objectName: "rank"; x: 12; width: 130; height: row.height; align: Text.AlignHCenter; text: row.rank; color: Theme.darkGold; fontSize: Theme.largeText }
        Caption { objectName: "name"; x: 160; y: 20; width: 500; height: 60; text: row.senkeiName; color: Theme.ink; bold: true; elide: true }
        Caption { objectName: "rate"; x: 670; y: 20; width: 150; height: 60; align: Text.AlignRight; text: row.rate; color: Theme.ink; bold: true }
        ShareBar { x: 160; y: 90; width: 660; fill: row.fill }
        ImageView { x: 840; y: 41; width: 48; height: 48; sprite: "icons/right"; color: Theme.softInk }
        ButtonView { objectName: "open"; anchors.fill: parent; onClicked: row.SenkeiListScene() }
    }

    Screen { closesFirst: [graph, panels]; onEscaped: root.Record() }
    ScreenHeader { title: qsTrId("openings.title"); onBack: root.Record() }
    TabRow {
        objectName: "order"
        options: [qsTrId("openings.byUse"), qsTrId("openings.byWins")]
        value: root.nowOrder
        onChosen: index => index === 0 ? root.CountOrder() : root.WinRateOrder()
    }
    Card {
        x: Theme.margin
        y: 350
        width: Theme.contentWidth
        height: 1364
        active: root.rateList.length > 0

        ScrollList { id: ranking; anchors { fill: parent; margins: 26 } spacing: 0 }
    }
    ListNotice { objectName: "none"; y: 700; active: !busy.active && root.rateList.length === 0; sprite: "icons/chart"; text: qsTrId("openings.none") }
    Spinner { id: busy; objectName: "busy"; anchors.centerIn: parent }
    PushButton {
        objectName: "showGraph"
        x: Theme.margin
        y: 1750
        width: Theme.contentWidth
        tint: Theme.pine
        sprite: "icons/chart"
        text: qsTrId("openings.graph")
        interactable: root.rateList.length > 0
        onClicked: {
            graph.Open()
            pie.Show()
        }
    }
    DebugObjSelf {
        PushButton { objectName: "developer"; x: 890; y: 44; width: 130; sprite: "icons/gear"; tint: Theme.pine; onClicked: panels.Open() }
    }

    Dialog {
        id: graph
        objectName: "graphDialog"
        title: root.nowOrder === 0 ? qsTrId("openings.byUse") : qsTrId("openings.byWins")

        OpeningPie { id: pie; objectName: "pie"; rateList: root.rateList; names: root.nameList }
        buttons: PushButton { objectName: "close"; text: qsTrId("common.close"); onClicked: graph.Close() }
    }
    Dialog {
        id: panels
        objectName: "panels"

        OpenSenkeiBest { id: favourite }
        UserSenkeiData { id: own }
        DailySenkeiData { id: everybody }
        ScrollList {
            width: parent.width
            height: 1200
            Paragraph { objectName: "text"; width: 840; align: Text.AlignLeft; fontSize: Theme.smallText; text: [favourite.text, own.text, everybody.text].join("\n") }
        }
        buttons: [
            PushButton {
                objectName: "samples"
                text: qsTrId("records.samples")
                onClicked: {
                    root.Test()
                    everybody.Test()
                }
            },
            PushButton { objectName: "close"; text: qsTrId("common.close"); onClicked: panels.Close() }
        ]
    }
}
