import QtQuick
import Matsukaze

SceneObject {
    Screen {}
    Heading { x: Theme.margin; y: 64; width: Theme.contentWidth; align: Text.AlignHCenter; fontSize: Theme.titleText; text: qsTrId("tools.storage") }

    Test { id: tasks }
    TestUid {}
    PlayerPlefsDataTest { id: store }
    LogTail { id: log }

    Grid {
        x: Theme.margin
        y: Theme.contentTop
        columns: 2
        spacing: Theme.gap

        PushButton { objectName: "taskA"; width: 470; text: qsTrId("tools.storage.task").arg("A"); onClicked: tasks.TestTaskA() }
        PushButton { objectName: "taskB"; width: 470; text: qsTrId("tools.storage.task").arg("B"); onClicked: tasks.TestTaskB() }
        PushButton { objectName: "save"; width: 470; text: qsTrId("tools.storage.save"); onClicked: store.TestDataSave() }
        PushButton { objectName: "load"; width: 470; text: qsTrId("tools.storage.load"); onClicked: store.TestDataLoad() }
    }
    Panel {
        x: Theme.margin
        y: Theme.contentTop + 310
        width: Theme.contentWidth
        height: 1320

        ScrollList {
            anchors { fill: parent; margins: 30 }
            Caption { width: parent.width; wrap: true; fontSize: Theme.smallText; text: log.lines.join("\n") }
        }
    }
}
