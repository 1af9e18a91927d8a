import QtQuick
import Matsukaze

OnlineSenkeiManager {
    id: root

    list: body.rows
    itemOrigin: body.rowLook
    kifuDetail: body.detail
    kifuExport: exporter

    Screen {
        closesFirst: [exporter.exportSuccessDialog, exporter.exportFailureDialog, exporter.exportDialog, body.detail.dialog]
        onEscaped: root.BackScene()
    }
    ScreenHeader { title: qsTrId("openings.games"); onBack: root.BackScene() }
    PushButton { objectName: "toTitle"; x: 890; y: 44; width: 130; sprite: "icons/home"; onClicked: root.TitleScene() }
    Heading { objectName: "opening"; x: 200; y: Theme.contentTop; width: 680; align: Text.AlignHCenter; text: root.title; color: Theme.gold; elide: true }
    DebugObjSelf {
        PushButton { objectName: "samples"; x: 890; y: 190; width: 130; height: 110; sprite: "icons/gear"; tint: Theme.pine; onClicked: root.Test() }
    }
    RecordListBody { id: body; owner: root; listTop: 316 }
    ExportDialogs { id: exporter; onChosen: way => root.Export(way) }
}
