import QtQuick
import Matsukaze

OnOffLineKifuManager {
    id: root

    readonly property real listTop: Theme.contentTop + (tabCount > 0 ? 140 : 0)

    parentKifuOffline: saved
    parentKifuOnline: online
    tagSelectManager: tags

    Screen {
        closesFirst: [exporter.exportSuccessDialog, exporter.exportFailureDialog, exporter.exportDialog, saved.renameDialog, saved.deleteDialog,
            saved.kifuExtentionDialog, online.kifuDetail.dialog, online.searchDialog, tags.tagSelectNGDialog]
        onEscaped: online.BackScene()
    }
    ScreenHeader { title: root.userNameText || qsTrId("records.title"); elides: true; onBack: online.BackScene() }
    PushButton { objectName: "toTitle"; x: 890; y: 44; width: 130; active: root.tabCount === 0; sprite: "icons/home"; onClicked: online.TitleScene() }
    TabRow {
        objectName: "tabs"
        options: qsTrId("records.tabs").split("|").slice(0, root.tabCount)
        fontSize: 32
        value: root.chosenTab
        onChosen: index => root.TabSet(index)
    }

    SavedGameList { id: saved; listTop: root.listTop; onReplayChosen: root.ReplaySelected(); onExportChosen: slot => exporter.Open(slot) }
    PlayerRecordList { id: online; active: false; listTop: root.listTop; kifuExport: exporter }
    TagList { id: tags; active: false; listTop: root.listTop }
    ExportDialogs { id: exporter; onChosen: way => saved.active ? ExportSavedGame(way) : online.Export(way) }
}
