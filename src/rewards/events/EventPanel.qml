import QtQuick
import Matsukaze

UserEventManager {
    id: root

    readonly property alias dialog: content

    anchors.fill: parent
    z: 10
    descriptionDialog: description
    contentDialog: content
    eventBox: chest
    ticker: strip
    completeAvatar: stage.avatar

    EventTicker {
        id: strip
        parent: root.parent
        width: root.width
        height: 42
        active: false
        commentText: news
        commentSpeed: 2

        Rectangle { anchors.fill: parent; color: Theme.well }
        Caption { id: news; objectName: "ticker"; height: parent.height; fontSize: Theme.smallText; color: Theme.gold }
    }

    Dialog {
        id: content
        objectName: "eventPanel"
        title: root.descriptionTitleText
        closesOnOutsideTap: true

        Paragraph { text: root.restTimeText; fontSize: Theme.smallText; color: Theme.softInk }
        Row {
            spacing: 30
            AvatarStage { id: stage; width: 340; height: 340 }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: 470
                spacing: 16
                Paragraph { text: qsTrId("event.complete"); fontSize: Theme.bodyText }
                Heading { objectName: "taken"; width: parent.width; text: root.restNumText; color: Theme.main; align: Text.AlignHCenter }
            }
        }
        EventChest { id: chest; width: 760; anchors.horizontalCenter: parent.horizontalCenter }

        buttons: [
            PushButton { objectName: "close"; text: qsTrId("common.close"); onClicked: content.Close() },
            PushButton { objectName: "about"; text: qsTrId("event.about"); tint: Theme.pine; onClicked: description.Open() }
        ]
    }
    Dialog {
        id: description
        objectName: "eventDescription"
        title: root.descriptionTitleText
        waitsItsTurn: true

        AvatarItem { anchors.horizontalCenter: parent.horizontalCenter; width: 380; height: 380; sprite: stage.avatar.sprite }
        LongText { label.text: root.descriptionMessageText; maximumHeight: 500 }
        Paragraph { text: root.descriptionPeriodText; bold: true; color: Theme.darkGold; fontSize: Theme.bodyText }
        Paragraph { text: root.descriptionAttentionText; fontSize: Theme.smallText; color: Theme.softInk }

        buttons: PushButton { objectName: "ok"; text: qsTrId("common.ok"); tint: Theme.main; onClicked: description.Close() }
    }
}
