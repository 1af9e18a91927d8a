import QtQuick
import Matsukaze

UpdateContentsDialog {
    id: root

    anchors.fill: parent
    z: 10
    dialog: news
    messageText: message
    verText: version

    Dialog {
        id: news
        objectName: "whatsNew"
        title: qsTrId("whatsNew.title")

        Paragraph { id: version; bold: true; color: Theme.darkGold }
        ScrollList {
            width: parent.width
            height: Math.min(message.height + 10, 900)
            Paragraph { id: message; objectName: "message"; align: Text.AlignLeft }
        }

        buttons: [
            PushButton { objectName: "close"; text: qsTrId("common.close"); onClicked: news.Close() },
            PushButton { objectName: "rate"; text: qsTrId("whatsNew.rate"); tint: Theme.pine; onClicked: root.RateButton() }
        ]
    }
}
