import QtQuick
import Matsukaze

// The run-long part of online play, with the cover that it puts over any scene.
OnlineManager {
    id: root

    anchors.fill: parent
    room: connection
    loadingObject: cover
    refusalDialog: refusal

    Room { id: connection }
    LoadingObjectOnline {
        id: cover
        objectName: "matching"
        anchors.fill: parent
        active: false
        cancelButtonImage: cancel

        WaitingCover {}
        PushButton {
            id: cancel
            objectName: "cancel"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1160
            text: qsTrId("common.cancel")
            tint: Theme.main
            onClicked: root.ForceDisconnect()
        }
    }
    MessageDialog { id: refusal; objectName: "hubRefused"; text: qsTrId("online.hubRefused") }
}
