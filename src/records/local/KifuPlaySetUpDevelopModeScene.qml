import QtQuick
import Matsukaze

KifuBatchTools {
    id: root

    idInputField: ids
    dataText: status
    successButton: start

    Screen {}
    TitleReturner {}
    ScreenHeader { title: qsTrId("replay.tools"); onBack: root.Title() }

    Section {
        x: Theme.margin
        y: Theme.contentTop
        width: Theme.contentWidth
        rowSpacing: 24

        InputField { id: ids; objectName: "ids"; placeholder: qsTrId("replay.ids") }
        Row {
            spacing: Theme.gap
            PushButton { objectName: "load"; width: 426; text: qsTrId("library.load"); onClicked: root.LoadData() }
            PushButton { objectName: "loadAll"; width: 426; text: qsTrId("replay.listMates"); onClicked: root.LoadDataDebug() }
        }
        PushButton { objectName: "builtIn"; width: parent.width; tint: Theme.pine; text: qsTrId("replay.listBuiltIn"); onClicked: root.CreateTest() }
        PushButton { id: start; objectName: "start"; width: parent.width; active: false; tint: Theme.main; text: qsTrId("library.replay"); onClicked: root.KifuPlayGo() }
        Paragraph { id: status; objectName: "status"; color: Theme.vermilion; fontSize: Theme.smallText }
        Paragraph { objectName: "output"; text: root.debugLoadString; align: Text.AlignLeft; fontSize: Theme.smallText }
    }
}
