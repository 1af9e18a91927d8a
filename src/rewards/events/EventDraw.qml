import QtQuick
import Matsukaze

UserEventGameJudge {
    id: root

    objectName: "eventDraw"
    anchors.fill: parent
    z: 40
    eventBoxDialog: boxDialog
    eventBox: chest
    eventRewardGetDialog: rewardDialog
    userEventRewardItem: reward

    Dialog {
        id: boxDialog
        objectName: "eventBox"
        title: qsTrId("event.won")
        closesOnOutsideTap: root.mayLeave

        Paragraph { text: qsTrId("event.choose") }
        EventChest { id: chest; onSlotOpened: slotId => root.GetButton(slotId) }

        buttons: PushButton { objectName: "close"; active: root.mayLeave; text: qsTrId("common.close"); onClicked: boxDialog.Close() }
    }
    Dialog {
        id: rewardDialog
        objectName: "eventReward"
        title: qsTrId("event.reward")

        ShiningPrize { id: reward; pictureSize: 300 }

        buttons: [
            DebugObjSelf {
                implicitWidth: 390
                implicitHeight: Theme.buttonHeight
                PushButton { objectName: "another"; anchors.fill: parent; text: qsTrId("event.another"); onClicked: root.DebugButton() }
            },
            PushButton { objectName: "next"; active: root.nextShown; text: qsTrId("event.next"); onClicked: root.RewardNext() },
            PushButton { objectName: "ok"; text: qsTrId("common.ok"); tint: Theme.main; onClicked: root.RewardCloseButton() }
        ]
    }
}
