import QtQuick
import Matsukaze

MessageDialog {
    id: root
    objectName: "maintenanceDialog"
    title: qsTrId("maintenance.title")
    text: qsTrId("maintenance.message")

    Paragraph { id: fromServer }
    MaintenanceManager { originalText: root.message; serverText: fromServer }
}
