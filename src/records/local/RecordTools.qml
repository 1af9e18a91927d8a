import QtQuick
import Matsukaze

// The developers' loaders and batch of a KifuPlaySetUpManager, whose idInputField is `field`.
Section {
    id: root

    required property KifuPlaySetUpManager manager
    property alias field: ids

    component Tool: PushButton { width: 280; height: 110; fontSize: Theme.smallText }

    objectName: "recordTools"
    title: qsTrId("recordTools.title")
    rowSpacing: Theme.gap

    InputField { id: ids; objectName: "id"; placeholder: qsTrId("recordTools.id") }
    Row {
        spacing: 16
        Tool { objectName: "load"; text: qsTrId("recordTools.load"); onClicked: root.manager.LoadData() }
        Tool { objectName: "loadList"; text: qsTrId("recordTools.loadList"); onClicked: root.manager.LoadDataDebug() }
        Tool { objectName: "batch"; text: qsTrId("recordTools.batch"); onClicked: root.manager.CreateTest() }
    }
}
