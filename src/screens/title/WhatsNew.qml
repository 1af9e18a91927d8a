import QtQuick
import Matsukaze

UpdateContentsDialog {
    id: root

    anchors.fill: parent
    z: 10
    dialog: news
    messageText: message.label
    verText: version

    Dialog {
        id: news
        objectName: "whatsNew"
        title: qsTrId("whatsNew.title")
        waitsItsTurn: true

        Paragraph { id: version; bold: true; color: Theme.darkGold }
        LongText { id: message }

        buttons: [
            PushButton { objectName: "close"; text: qsTrId("common.close"); onClicked: news.Close() },
            PushButton { objectName: "rate"; text: qsTrId("whatsNew.rate"); tint: Theme.pine; onClicked: root.RateButton() }
        ]
    }
}
