import QtQuick
import Matsukaze

MarketInduction {
    id: root

    anchors.fill: parent
    z: 10
    dialogObject: offer
    closeButton: close

    Dialog {
        id: offer
        objectName: "updateOffer"
        waitsItsTurn: true
        title: qsTrId("updateOffer.title")

        ImageView { anchors.horizontalCenter: parent.horizontalCenter; width: 130; height: 130; sprite: "icons/refresh"; color: Theme.pine }
        Paragraph { text: root.titleSubText }

        buttons: [
            PushButton { id: close; objectName: "close"; text: qsTrId("common.close"); onClicked: root.NoButton() },
            PushButton { objectName: "store"; tint: Theme.main; text: qsTrId("update.toStore"); onClicked: root.YesButton() }
        ]
    }
}
