import QtQuick
import Matsukaze

// The views of an OnlineRecordList, which takes `rows`, `rowLook` and `detail` from it. It fills the screen
// and keeps its rows between `listTop` and `listBottom`.
Item {
    id: root

    required property OnlineRecordList owner
    property real listTop: Theme.contentTop
    property real listBottom: height - 30
    readonly property alias rows: list
    readonly property alias detail: detail
    readonly property Component rowLook: OnlineRecordRow { owner: root.owner }

    anchors.fill: parent
    z: 1

    ScrollList {
        id: list
        x: Theme.margin
        y: root.listTop
        width: Theme.contentWidth
        height: root.listBottom - y - (pages.visible ? 130 : 0)
        spacing: 16
    }
    Row {
        id: pages
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.listBottom - 116
        spacing: Theme.gap
        visible: root.owner.hasPreviousPage || root.owner.hasNextPage

        PushButton { objectName: "previousPage"; height: 110; active: root.owner.hasPreviousPage; text: qsTrId("records.previous"); onClicked: root.owner.PreProblem() }
        PushButton { objectName: "nextPage"; height: 110; active: root.owner.hasNextPage; text: qsTrId("records.next"); onClicked: root.owner.NextProblem() }
    }
    ListNotice { objectName: "notice"; y: 700; active: text !== ""; text: root.owner.noticeText }
    Spinner { objectName: "busy"; anchors.centerIn: parent; active: root.owner.loading }

    RecordDetailDialog { id: detail }
    MessageDialog { id: refusal; objectName: "refused"; z: 11; text: qsTrId("records.refused") }
    Connections {
        target: root.owner
        function onRecordRefused() { refusal.Open() }
    }
}
