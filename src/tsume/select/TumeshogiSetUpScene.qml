import QtQuick
import Matsukaze

TumeshogiSetUpManager {
    id: manager

    component NumberField: InputField { characterLimit: 9; inputMethodHints: Qt.ImhDigitsOnly }

    objectName: "setUp"
    idInputField: recordId
    turnField: startTurn
    teNumField: plies
    dataText: status
    successButton: go

    Screen {}
    TitleReturner {}
    ScreenHeader { title: qsTrId("tsumeSetUp.title"); onBack: manager.Title() }

    Column {
        x: Theme.margin
        y: Theme.contentTop
        width: Theme.contentWidth
        spacing: 40

        Section {
            title: qsTrId("recordTools.title")
            rowSpacing: Theme.gap

            NumberField { id: recordId; objectName: "id"; placeholder: qsTrId("recordTools.id") }
            NumberField { id: startTurn; objectName: "startTurn"; placeholder: qsTrId("tsumeSetUp.startTurn") }
            NumberField { id: plies; objectName: "plies"; placeholder: qsTrId("tsumeSetUp.plies") }
            PushButton { objectName: "load"; width: parent.width; text: qsTrId("recordTools.load"); onClicked: manager.LoadTumeshogiData() }
        }
        Paragraph { id: status; objectName: "status"; color: Theme.gold }
        PushButton { id: go; objectName: "go"; width: parent.width; active: false; tint: Theme.main; text: qsTrId("tsumeSetUp.go"); onClicked: manager.TumeshogiGo() }
    }
}
