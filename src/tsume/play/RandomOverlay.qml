import QtQuick
import Matsukaze

RandomMode {
    id: root

    signal retried()
    signal quit()

    anchors.fill: parent
    z: 21
    active: false
    randomModeStartEffect: start
    randomModeResultDialog: timeUp
    rankingNameInputDialog: naming
    nameField: naming.field

    SceneObject {
        id: start
        objectName: "randomStart"
        y: 620
        width: parent.width
        height: 620
        active: false

        InkBand { height: parent.height }
        Heading { x: Theme.margin; y: 60; width: Theme.contentWidth; align: Text.AlignHCenter; text: qsTrId("random.goal") }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 200
            width: 340
            height: width
            radius: width / 2
            color: Theme.vermilion

            Heading { anchors.centerIn: parent; anchors.verticalCenterOffset: -10; text: 3 - Math.min(2, Math.floor(3 * count.progress)); fontSize: 220 }
            AnimatorView { id: count; controller: AnimationClip { duration: 2.9 } }
        }
    }
    Tag { objectName: "bonus"; y: 1632; active: root.bonusText !== ""; text: root.bonusText; anchors { right: parent.right; rightMargin: 200 } }
    Dialog {
        id: timeUp
        objectName: "timeUp"
        title: qsTrId("random.timeUp")

        ResultFigure { objectName: "score"; tint: Theme.indigo; label: qsTrId("random.score"); text: root.scoreText }
        ResultFigure { objectName: "best"; tint: Theme.indigo; label: qsTrId("random.best"); text: root.bestText }

        buttons: [
            PushButton { objectName: "title"; text: qsTrId("result.title"); onClicked: root.quit() },
            PushButton { objectName: "again"; text: qsTrId("tsume.again"); tint: Theme.main; interactable: root.mayRetry; onClicked: root.retried() }
        ]
    }
    NameDialog { id: naming; onSubmitted: root.NameRegistration() }
}
