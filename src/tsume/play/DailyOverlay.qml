import QtQuick
import Matsukaze

DailyMode {
    id: root

    signal quit()

    component Verdict: SceneObject {
        id: verdict

        property alias won: emblem.won
        property string text

        anchors.fill: parent
        active: false
        blocksTaps: true

        Item {
            y: 690
            width: parent.width
            height: 440

            InkBand { height: parent.height }
            ResultEmblem { id: emblem; anchors.centerIn: parent; sprite: "brush/" + verdict.text }
            AnimatorView {
                controller: AnimationClip {
                    duration: 1.6
                    Track { property: "opacity"; values: [0, 0, 1, 1]; times: [0, 0.2, 0.3, 1] }
                    Track { target: emblem; property: "scale"; values: [2, 2, 1, 1]; times: [0, 0.2, 0.4, 1]; easing.type: Easing.OutBack }
                }
            }
        }
    }

    anchors.fill: parent
    z: 9
    active: false
    dailySuccessEffect: success
    dailyFailureEffect: failure
    dailyAllResultDialog: total
    calenderManager: calendar

    Verdict { id: success; objectName: "dailySuccess"; won: true; text: qsTrId("tsume.solved") }
    Verdict { id: failure; objectName: "dailyFailure"; text: qsTrId("tsume.failed") }
    SceneObject { anchors.fill: parent; active: root.dailyAllResultTimeText !== ""; blocksTaps: true }
    Dialog {
        id: total
        objectName: "dailyResult"
        title: qsTrId("daily.done")

        ResultFigure { objectName: "total"; tint: Theme.indigo; label: qsTrId("tsume.time"); text: root.dailyAllResultTimeText }

        buttons: PushButton {
            objectName: "stamp"
            implicitWidth: 600
            tint: Theme.main
            text: qsTrId("daily.getStamp")
            onClicked: {
                total.Close()
                root.DailyResultGetButton()
            }
        }
    }
    DailyCalendar { id: calendar; onClosed: root.quit() }
}
