import QtQuick
import Matsukaze

Item {
    anchors.fill: parent

    Screen {
        closesFirst: [exporter.exportSuccessDialog, exporter.exportFailureDialog, exporter.exportDialog, online.kifuDetail.dialog, online.searchDialog]
        onEscaped: online.BackScene()
    }
    ScreenHeader { title: qsTrId("records.onlineTitle"); onBack: online.BackScene() }
    PlayerRecordList { id: online; kifuExport: exporter }
    ExportDialogs { id: exporter; onChosen: way => online.Export(way) }
}
