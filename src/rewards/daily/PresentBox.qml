import QtQuick
import Matsukaze

GiftWinodw {
    id: root

    readonly property alias dialog: dialog

    function open() {
        ClickOpenButton()
        dialog.Open()
    }

    anchors.fill: parent
    z: 10
    list: rows

    indexOriginal: GiftIndex {
        id: row
        width: rows.width
        height: 180
        opacity: getFlag ? 0.6 : 1

        Item {
            anchors.fill: parent
            visible: !row.gone

            Rectangle { anchors.fill: parent; radius: 16; color: row.getFlag ? Theme.sand : "#fffdf6"; border { width: 2; color: Theme.gold } }
            ImageView { x: 20; y: 20; width: 130; height: 130; sprite: row.sprite || "icons/gift"; color: row.sprite ? "white" : Theme.softInk }
            Tag { x: 150 - width; y: 122; height: 48; active: text !== ""; text: row.amountText; tint: Theme.plain }
            Caption { x: 174; y: 14; width: 430; height: 110; text: row.messageText; color: Theme.ink; wrap: true; bestFit: true; elide: true }
            Caption { objectName: "time"; x: 174; y: 124; text: row.timeText; color: Theme.softInk; fontSize: Theme.smallText }
            PushButton {
                objectName: "claim"
                anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                width: 200
                height: 110
                active: row.claimable
                text: qsTrId("bonus.take")
                tint: Theme.main
                fontSize: Theme.bodyText
                onClicked: row.OnClick()
            }
            Caption {
                objectName: "full"
                anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                width: 200
                height: 110
                active: row.full
                text: qsTrId("presents.full")
                align: Text.AlignHCenter
                color: Theme.softInk
                fontSize: Theme.smallText
                wrap: true
                bestFit: true
            }
        }
    }

    Dialog {
        id: dialog
        objectName: "presentBox"
        title: qsTrId("presents.title")
        closesOnOutsideTap: true

        Row {
            spacing: 14
            PushButton { objectName: "waiting"; width: 413; text: qsTrId("presents.waiting"); tint: root.historyFlag ? Theme.sand : Theme.pine; onClicked: root.GetList() }
            PushButton { objectName: "history"; width: 413; text: qsTrId("presents.history"); tint: root.historyFlag ? Theme.pine : Theme.sand; onClicked: root.GetHistory() }
        }
        Item {
            width: parent.width
            height: 860

            ScrollList { id: rows; anchors.fill: parent; spacing: 16 }
            Spinner { anchors.centerIn: parent; active: root.status === GiftWinodw.Waiting }
            Paragraph {
                objectName: "status"
                anchors.verticalCenter: parent.verticalCenter
                active: root.status === GiftWinodw.Empty || root.status === GiftWinodw.Failed
                text: root.status === GiftWinodw.Failed ? qsTrId("presents.failed") : qsTrId("presents.none")
                color: Theme.softInk
            }
        }

        buttons: PushButton { objectName: "close"; text: qsTrId("common.close"); onClicked: dialog.Close() }
    }
}
