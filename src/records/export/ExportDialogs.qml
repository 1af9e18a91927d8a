import QtQuick
import Matsukaze

// Asks how a record is to be exported and tells how it went.
KifuExport {
    id: root

    anchors.fill: parent
    z: 10
    exportDialog: choice
    exportSuccessDialog: done
    exportFailureDialog: failed
    exportEmptyDialog: empty

    component Choice: PushButton {
        property int way
        width: 410
        onClicked: root.chosen(way)
    }
    component Group: Caption { color: Theme.darkGold; bold: true }

    Dialog {
        id: choice
        objectName: "exportDialog"
        title: qsTrId("export.title")
        spacing: 18

        Group { text: qsTrId("export.toFile") }
        Row {
            spacing: Theme.gap
            Choice { objectName: "kifFile"; way: KifuExport.KifFile; text: "KIF"; sprite: "icons/save"; tint: Theme.main }
            Choice { objectName: "csaFile"; way: KifuExport.CsaFile; text: "CSA"; sprite: "icons/save"; tint: Theme.main }
        }
        Group { height: 76; verticalAlign: Text.AlignBottom; text: qsTrId("export.toClipboard") }
        Row {
            spacing: Theme.gap
            Choice { objectName: "kifClipboard"; way: KifuExport.KifClipboard; text: "KIF"; sprite: "icons/export"; tint: Theme.pine }
            Choice { objectName: "csaClipboard"; way: KifuExport.CsaClipboard; text: "CSA"; sprite: "icons/export"; tint: Theme.pine }
        }

        buttons: PushButton { objectName: "cancel"; text: qsTrId("common.cancel"); onClicked: choice.Close() }
    }
    MessageDialog { id: done; objectName: "exported"; title: qsTrId("export.done"); text: root.destinationText; message.fontSize: Theme.bodyText }
    MessageDialog { id: failed; objectName: "exportFailed"; title: qsTrId("error.title"); text: qsTrId("export.failed") }
    MessageDialog { id: empty; objectName: "exportEmpty"; title: qsTrId("export.title"); text: qsTrId("export.empty") }
}
