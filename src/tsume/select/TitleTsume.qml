import QtQuick
import Matsukaze

TsumeEntries {
    id: root

    required property TitleManager title

    anchors.fill: parent
    z: 10
    tutorialDialog: question
    dailyTsumeSettingDialog: choice
    unavailableDialog: unavailable
    calenderManager: calendar

    Connections {
        target: root.title
        function onOpened() { root.LeaveModes() }
        function onLoginAnnounced() { root.CheckToday() }
    }

    ConfirmDialog {
        id: question
        objectName: "tutorialQuestion"
        title: qsTrId("title.stages")
        text: qsTrId("stages.tutorialQuestion")
        onAccepted: root.TutorialAnswer(1)
        onRejected: root.TutorialAnswer(0)
    }
    Dialog {
        id: choice
        objectName: "dailySetting"
        title: qsTrId("title.daily")

        Paragraph { text: qsTrId("daily.choose") }
        Repeater {
            model: [qsTrId("tsume.mateIn1"), qsTrId("tsume.mateIn3"), qsTrId("tsume.mateIn5")]
            PushButton { objectName: "difficulty" + index; width: 840; tint: Theme.pine; text: modelData; onClicked: root.DailyTsumeSettingButton(index) }
        }

        buttons: PushButton { objectName: "cancel"; text: qsTrId("common.cancel"); onClicked: choice.Close() }
    }
    MessageDialog { id: unavailable; objectName: "noProblems"; text: qsTrId("stages.unavailable") }
    DailyCalendar { id: calendar }
}
