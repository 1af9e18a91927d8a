import QtQuick
import Matsukaze

CheckmateAnalyzeTester {
    id: tester

    ToolPage {
        title: qsTrId("tools.mates")
        purpose: qsTrId("tools.mates.purpose").arg(tester.total)
        status: qsTrId("tools.mates.status").arg(tester.count)
        fault: tester.stopped ? qsTrId("tools.mates.stopped").arg(tester.storageFull ? qsTrId("storage.full") : tester.stopReason) : ""
        output: tester.outputPath
    }
    PushButton {
        objectName: "start"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1000
        tint: Theme.main
        text: qsTrId("tools.start")
        interactable: !tester.busy
        onClicked: tester.Test()
    }
}
