import QtQuick
import Matsukaze

JosekiLearnSetUpManager {
    id: setUp

    idInputField: tools.field
    dataText: status
    successButton: go

    Screen {}
    TitleReturner {}
    ScreenHeader { title: qsTrId("title.lessons"); onBack: setUp.Title() }

    JosekiLearnUserDataManager {
        id: lessons
        kifuPlaySetUpManager: setUp
        list: rows
        kifuDataNumText: counter
        noneKifuDataText: none
        chapterOriginal: Heading { objectName: "chapter"; color: Theme.gold }
        kifuItemOriginal: JosekiLearnItem {
            selected: lessons.nowKifuNum === slot
            onClicked: lessons.KifuSlotTap(slot)
            onReplay: lessons.ReplayButton(slot)
        }
    }
    ScrollList { id: rows; x: Theme.margin; y: Theme.contentTop; width: Theme.contentWidth; height: 1080 }
    Paragraph { id: none; y: 700; text: qsTrId("lessons.none"); color: Theme.mist }
    Caption { x: Theme.margin; y: 1290; width: 560; height: 90; wrap: true; text: qsTrId("lessons.note"); fontSize: Theme.smallText; color: Theme.mist }
    Caption { id: counter; objectName: "counter"; x: 640; y: 1290; width: 380; height: 90; align: Text.AlignRight; fontSize: Theme.smallText; color: Theme.mist }

    DebugObjSelf {
        x: Theme.margin
        y: 1370
        width: Theme.contentWidth

        RecordTools { id: tools; manager: setUp }
        Caption { id: status; objectName: "status"; anchors.right: parent.right; color: Theme.gold }
    }
    PushButton {
        id: go
        objectName: "go"
        x: Theme.margin
        y: 1760
        width: Theme.contentWidth
        active: false
        tint: Theme.main
        text: qsTrId("lessons.go")
        onClicked: setUp.KifuPlayGo()
    }
}
