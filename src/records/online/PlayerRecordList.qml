import QtQuick
import Matsukaze

// A player's online games under the search button. It fills its screen and keeps clear of what stands above
// `listTop`.
OnlineRecordManager {
    id: root

    property real listTop: Theme.contentTop
    readonly property alias searchDialog: search.dialog

    objectName: "onlineGames"
    anchors.fill: parent
    list: body.rows
    itemOrigin: body.rowLook
    kifuDetail: body.detail

    Heading { objectName: "owner"; x: Theme.margin + 8; y: root.listTop; width: 540; height: 110; text: root.title; fontSize: Theme.largeText; elide: true }
    PushButton { objectName: "search"; x: 700; y: root.listTop; width: 320; height: 110; tint: Theme.pine; sprite: "icons/search"; text: qsTrId("search.title"); onClicked: search.dialog.Open() }
    DebugObjSelf {
        id: developer
        x: Theme.margin
        y: root.height - 140

        Row {
            spacing: 12
            InputField { id: wanted; objectName: "wantedId"; width: 354; placeholder: "ID" }
            PushButton { objectName: "byRecord"; width: 190; height: 110; text: qsTrId("library.recordId"); onClicked: root.GetOnlineRecodeListID(wanted.text) }
            PushButton { objectName: "byPlay"; width: 190; height: 110; text: qsTrId("records.playId"); onClicked: root.GetOnlineRecordPlayIDOnlyList(wanted.text) }
            PushButton { objectName: "sample"; width: 190; height: 110; text: qsTrId("records.samples"); onClicked: root.DebugPlayButton() }
        }
    }
    RecordListBody { id: body; owner: root; listTop: root.listTop + 136; listBottom: root.height - (developer.active ? 160 : 30) }
    RecordSearch { id: search }
}
