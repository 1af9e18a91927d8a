import QtQuick
import Matsukaze

KifuPlaySetUpManager {
    id: root

    idInputField: tools.field
    dataText: status
    successButton: start

    Screen {}
    TitleReturner {}
    ScreenHeader { title: qsTrId("records.title"); onBack: root.Title() }

    Column {
        x: Theme.margin
        y: Theme.contentTop
        width: Theme.contentWidth
        spacing: 40

        RecordTools { id: tools; manager: root }
        Paragraph { id: status; objectName: "status"; color: Theme.gold }
        PushButton { id: start; objectName: "start"; width: parent.width; active: false; tint: Theme.main; text: qsTrId("library.replay"); onClicked: root.KifuPlayGo() }
    }
}
