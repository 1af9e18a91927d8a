import QtQuick
import Matsukaze

// The saved games with their counter, their dialogs and the offer of more slots. It fills its screen and keeps
// clear of what stands above `listTop`.
KifuLocalUserDataManager {
    id: root

    property real listTop: Theme.contentTop
    property alias renameDialog: renaming
    property alias deleteDialog: deleting

    objectName: "savedGames"
    anchors.fill: parent
    content: list.content
    inputField: newTitle
    kifuDataNumText: counter
    noneKifuDataText: none
    kifuExtentionDialog: slots.dialog
    debugObject: developer
    debugLodeIDText: recordId
    kifuItemOriginal: SavedGameRow {
        onTapped: root.KifuSlotTap(kifuNumber)
        onReplay: root.ReplayButton(kifuNumber)
        onExportRecord: root.SetExportButton(kifuNumber)
        onRename: renaming.Open()
        onRemove: deleting.Open()
    }

    Heading { id: counter; objectName: "counter"; x: Theme.margin + 8; y: root.listTop; width: 540; height: 110; fontSize: Theme.largeText }
    PushButton {
        objectName: "extend"
        x: 640
        y: root.listTop
        width: 380
        height: 110
        tint: Theme.pine
        sprite: "icons/plus"
        text: qsTrId("library.extend")
        interactable: root.extensible
        onClicked: root.KifuExtentionButton()
    }
    ScrollList {
        id: list
        x: Theme.margin
        y: root.listTop + 136
        width: Theme.contentWidth
        height: root.height - y - (developer.active ? 160 : 30)
    }
    Paragraph { id: none; objectName: "none"; x: Theme.margin; y: list.y + 300; width: Theme.contentWidth; text: qsTrId("library.none"); color: Theme.softPaper }
    SceneObject {
        id: developer
        x: Theme.margin
        y: root.height - 140
        active: false

        InputField { id: recordId; objectName: "recordId"; width: 600; placeholder: qsTrId("library.recordId") }
        PushButton { objectName: "load"; x: 620; width: 340; height: 110; text: qsTrId("library.load"); onClicked: root.LodeKifuData() }
    }

    ConfirmDialog {
        id: renaming
        objectName: "renameDialog"
        title: qsTrId("library.rename")
        text: qsTrId("save.question")
        noText: qsTrId("common.cancel")
        yesText: qsTrId("save.save")
        onActiveChanged: if (active) newTitle.takeFocus()
        onAccepted: root.KifuCommentSetButton()

        InputField { id: newTitle; objectName: "title"; characterLimit: 20; placeholder: qsTrId("save.placeholder") }
    }
    ConfirmDialog { id: deleting; objectName: "deleteDialog"; text: qsTrId("library.delete"); onAccepted: root.KifuDeleteButton() }
    SlotExchange { id: slots; onExchanged: root.KifuTextRefresh() }
}
