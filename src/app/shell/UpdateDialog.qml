import QtQuick
import Matsukaze

// Online play needs a newer version of the game.
ConfirmDialog {
    objectName: "updateDialog"
    title: qsTrId("update.title")
    text: qsTrId("update.message")
    noText: qsTrId("common.close")
    yesText: qsTrId("update.toStore")
    onAccepted: store.Open()

    StorePage { id: store }
}
