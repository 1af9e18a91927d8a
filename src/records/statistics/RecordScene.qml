import QtQuick
import Matsukaze

RecordManager {
    id: root

    content: results.content
    rowPrefab: results.rowLook

    component Page: SceneObject { width: pager.area.width; height: pager.area.height }

    Screen { closesFirst: [deleting]; onEscaped: root.TitleButton() }
    ScreenHeader { title: qsTrId("title.records"); onBack: root.TitleButton() }
    PushButton { id: remove; objectName: "delete"; x: 890; y: 44; width: 130; sprite: "icons/trash"; onClicked: deleting.Open() }
    RecodeOnOffLineText {
        id: kind
        objectName: "pageLabel"
        y: 150
        pageController: pager
        dataDeleteObj: remove

        Caption { width: 1080; align: Text.AlignHCenter; text: kind.text; color: Theme.mist; fontSize: Theme.smallText }
    }

    Pager {
        id: pager
        x: Theme.margin
        y: Theme.contentTop
        width: Theme.contentWidth
        height: 1526
        pageObj: [offline, overview, rooks, pieces, mostUsed, best]

        Page {
            id: offline
            ResultsTable { id: results }
            Heading { x: 8; y: 976; text: qsTrId("stats.lastGames"); fontSize: Theme.largeText; color: Theme.gold }
            GameLogPanel { y: 1046; interbal: 78 }
        }
        Page { id: overview; OverviewTable {} }
        Page {
            id: rooks
            RecodeHishaText { id: rookStyles }
            Section { title: qsTrId("stats.rooks"); ShareTable { objectName: "rookStyles"; texts: rookStyles; rowHeight: 96 } }
            RookGauge { y: 926 }
        }
        Page {
            id: pieces
            RecodeKomaText { id: pieceUse }
            Section { title: qsTrId("stats.pieces"); ShareTable { objectName: "pieceUse"; texts: pieceUse; rowHeight: 90 } }
        }
        Page {
            id: mostUsed
            RecodeSenkeiCountText { id: openingUse }
            OpeningsTable { objectName: "mostUsed"; title: qsTrId("stats.mostUsed"); texts: openingUse }
        }
        Page {
            id: best
            RecodeSenkeiWinRateText { id: openingWins }
            OpeningsTable { objectName: "best"; title: qsTrId("stats.best"); texts: openingWins }
        }
    }

    ControlRow {
        y: 1740

        IconButton { objectName: "toMyPage"; sprite: "icons/person"; text: qsTrId("title.myPage"); onClicked: root.MyPageSceneButton() }
        IconButton { objectName: "toOpenings"; sprite: "icons/chart"; tint: Theme.pine; text: qsTrId("openings.title"); onClicked: root.SenkeiRanking() }
        IconButton { objectName: "toOnline"; sprite: "icons/scroll"; tint: Theme.main; text: qsTrId("records.onlineTitle"); onClicked: root.OpenOnlineRecordScene() }
    }
    ConfirmDialog { id: deleting; objectName: "deleteDialog"; text: qsTrId("stats.delete"); onAccepted: root.DeleteLogData() }
}
