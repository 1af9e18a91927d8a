import QtQuick
import Matsukaze

// It fills its screen and keeps clear of what stands above `listTop`.
TagSelectManager {
    id: root

    property real listTop: Theme.contentTop

    objectName: "tags"
    anchors.fill: parent
    list: rows
    tagSelectNGDialog: hiding
    refusalDialog: refusal
    tagSelectItemOriginal: TagRow {
        onOpen: root.RecordShow(number)
        onHide: root.NGSend(number)
    }

    ScrollList { id: rows; x: Theme.margin; y: root.listTop; width: Theme.contentWidth; height: root.height - y - 30 }
    ListNotice { objectName: "notice"; y: 700; active: text !== ""; sprite: "icons/tag"; text: root.noticeText }
    ConfirmDialog { id: hiding; objectName: "hideDialog"; text: qsTrId("tags.hideQuestion"); onAccepted: root.NGConfirm() }
    MessageDialog { id: refusal; objectName: "refused"; text: qsTrId("tags.refused") }
}
