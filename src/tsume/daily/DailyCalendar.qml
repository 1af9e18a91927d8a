import QtQuick
import Matsukaze

CalenderManager {
    id: root

    signal closed()

    component MonthButton: PushButton { width: 130; height: 110 }

    anchors.fill: parent
    z: 12
    dialog: sheet
    cellParent: days
    calenderButtonOriginal: CalendarCell {}
    stampEffect: stamp
    itemGetDialog: reward
    nextButton: later
    prevButton: earlier

    Dialog {
        id: sheet
        objectName: "calendarDialog"
        title: qsTrId("daily.calendar")
        spacing: 16

        Item {
            width: parent.width
            height: 116
            MonthButton { id: earlier; objectName: "previousMonth"; sprite: "icons/left"; onClicked: root.PageChangeButton(-1) }
            Row {
                anchors.centerIn: parent
                spacing: Theme.gap
                Caption { height: 110; text: root.year; color: Theme.softInk; fontSize: Theme.largeText }
                Heading { objectName: "month"; height: 106; text: root.nowMonthText; color: Theme.ink }
            }
            MonthButton { id: later; objectName: "nextMonth"; anchors.right: parent.right; sprite: "icons/right"; onClicked: root.PageChangeButton(1) }
        }
        Panel {
            x: -20
            width: parent.width + 40
            height: 960
            tint: Theme.indigo

            Repeater {
                model: qsTrId("daily.weekdays").split(" ")
                Caption {
                    x: days.x + index * 121
                    y: 14
                    width: 114
                    align: Text.AlignHCenter
                    text: modelData
                    fontSize: Theme.smallText
                    color: index === 0 ? "#f08a72" : Theme.softPaper
                }
            }
            Grid { id: days; x: 20; y: 66; columns: 7; spacing: 7 }
        }

        buttons: PushButton {
            objectName: "close"
            text: qsTrId("common.close")
            onClicked: {
                sheet.Close()
                root.closed()
            }
        }
    }

    SceneObject { anchors.fill: parent; z: 11; active: root.stamping; blocksTaps: true }
    ImageView {
        id: stamp
        z: 11
        width: 76
        height: 76
        active: false
        sprite: "board/stamp"

        AnimatorView {
            controller: AnimationClip {
                duration: 1.25
                Track { property: "scale"; values: [5, 0.9, 1, 1]; times: [0, 0.4, 0.5, 1]; easing.type: Easing.InCubic }
                Track { property: "opacity"; values: [0, 1, 1]; times: [0, 0.25, 1] }
            }
            onFinished: root.StampFinish()
        }
    }
    MessageDialog {
        id: reward
        objectName: "dailyReward"
        z: 12
        title: qsTrId("daily.rewardTitle")
        text: qsTrId("daily.reward")

        Panel {
            width: parent.width
            height: 140
            tint: Theme.indigo
            ItemAmount { anchors.centerIn: parent; sprite: "items/coin"; label.text: "+" + root.rewardCoins }
        }
    }
}
