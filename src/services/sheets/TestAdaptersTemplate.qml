import QtQuick
import Matsukaze

SimulatedSheet {
    id: root

    objectName: "testAdapters"
    title: qsTrId("developer.mediation")

    Paragraph { text: qsTrId("developer.adapters") }

    buttons: PushButton { objectName: "close"; text: qsTrId("common.close"); onClicked: root.Dismiss() }
}
