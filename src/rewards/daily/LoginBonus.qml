import QtQuick
import Matsukaze

LoginBonusManager {
    anchors.fill: parent
    z: 10
    loginBonusDialog: dialog
    todaysGift: gift
    totalText: total
    continuousText: streak
    bonusCoin: [day1, day2, day3, day4, day5, day6, day7]

    component Day: LoginBonusIcon {
        id: icon

        required property int day

        width: day === 7 ? 410 : 195
        height: 220

        Rectangle {
            anchors.fill: parent
            radius: 16
            color: icon.mark === LoginBonusIcon.Passed ? Theme.sand : icon.day === 7 ? "#ffefb8" : "#fffdf6"
            border { width: icon.mark === LoginBonusIcon.JustTaken ? 6 : 2; color: icon.mark === LoginBonusIcon.JustTaken ? Theme.vermilion : Theme.gold }
        }
        Caption { y: 8; width: icon.width; text: qsTrId("bonus.day").replace("{0}", icon.day); color: Theme.softInk; fontSize: Theme.smallText; align: Text.AlignHCenter }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 58
            visible: icon.mark !== LoginBonusIcon.Passed
            ImageView { width: 100; height: 100; sprite: icon.sprite }
            Caption { width: 100; text: icon.amountText; color: Theme.ink; align: Text.AlignHCenter; bold: true }
        }
        ImageView {
            readonly property bool stamped: icon.mark !== LoginBonusIcon.Coming
            anchors { centerIn: parent; verticalCenterOffset: 20 }
            width: 150
            height: 150
            sprite: "rewards/stamp"
            rotation: -12
            opacity: icon.mark === LoginBonusIcon.Passed ? 0.85 : stamped ? 0.55 : 0
            scale: stamped ? 1 : 2.5
            Behavior on opacity { NumberAnimation { duration: 160 } }
            Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.InQuad } }
        }
    }

    Dialog {
        id: dialog
        objectName: "loginBonus"
        title: qsTrId("bonus.title")
        waitsItsTurn: true

        Paragraph { id: total; objectName: "total"; serif: true; bold: true; fontSize: Theme.largeText; color: Theme.darkGold }
        ShiningPrize { id: gift; pictureSize: 190 }
        Flow {
            width: parent.width
            spacing: 20
            Day { id: day1; day: 1 }
            Day { id: day2; day: 2 }
            Day { id: day3; day: 3 }
            Day { id: day4; day: 4 }
            Day { id: day5; day: 5 }
            Day { id: day6; day: 6 }
            Day { id: day7; day: 7 }
        }
        Paragraph { id: streak; fontSize: Theme.smallText; color: Theme.softInk }

        buttons: PushButton { objectName: "ok"; text: qsTrId("bonus.take"); tint: Theme.main; onClicked: dialog.Close() }
    }
}
