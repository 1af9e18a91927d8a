import QtQuick
import Matsukaze

BasicSettingManager {
    id: manager

    anchors.fill: parent
    z: 20
    dialog: pages
    pageArray: [welcome, targets, arrows, background]
    skipButton: skip
    messageText: greeting
    beginnerTargetButtonArray: targetChoice
    beginnerMoveArrowButtonArray: arrowChoice
    backGroundToggle: backgroundChoice

    component Page: SceneObject {
        default property alias content: column.data
        width: parent.width
        height: 720
        data: Column { id: column; anchors.verticalCenter: parent.verticalCenter; width: parent.width; spacing: 30 }
    }
    component AidChoice: ChoiceRow { options: [qsTrId("firstRun.show"), qsTrId("firstRun.hide")] }

    Dialog {
        id: pages
        objectName: "firstRun"
        waitsItsTurn: true
        title: [qsTrId("firstRun.welcome"), qsTrId("settings.targets"), qsTrId("settings.arrows"), qsTrId("settings.background")][manager.page] ?? ""

        Page {
            id: welcome
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20
                Repeater { model: ["piece/飛/small", "piece/王", "piece/角/small"]; ImageView { width: 200; height: 216; sprite: modelData } }
            }
            Paragraph { id: greeting }
        }
        Page {
            id: targets
            AidPicture { anchors.horizontalCenter: parent.horizontalCenter; marked: [[1, -1]] }
            Paragraph { text: qsTrId("firstRun.targets") }
            AidChoice { id: targetChoice; objectName: "targets"; onChosen: index => manager.BegConf1Change(1 - index) }
        }
        Page {
            id: arrows
            AidPicture { anchors.horizontalCenter: parent.horizontalCenter; arrows: true; marked: [[-1, -1], [0, -1], [1, -1], [-1, 1], [1, 1]] }
            Paragraph { text: qsTrId("firstRun.arrows") }
            AidChoice { id: arrowChoice; objectName: "arrows"; onChosen: index => manager.BegConf2Change(1 - index) }
        }
        Page {
            id: background
            BackgroundChoice { id: backgroundChoice; objectName: "backgrounds"; onChosen: manager.BackroundToggleChange() }
            Paragraph { text: qsTrId("firstRun.background") }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24
            Repeater {
                model: 4
                Rectangle { width: 26; height: 26; radius: 13; color: index === manager.page ? "white" : "#a89c86"; border { width: 3; color: index === manager.page ? Theme.main : color } }
            }
        }

        buttons: [
            PushButton { id: skip; objectName: "skip"; text: qsTrId("firstRun.skip"); onClicked: manager.SkipButton() },
            PushButton {
                objectName: "next"
                text: skip.active ? qsTrId("firstRun.next") : qsTrId("firstRun.begin")
                tint: Theme.main
                onClicked: manager.NextButton()
            }
        ]
    }
}
