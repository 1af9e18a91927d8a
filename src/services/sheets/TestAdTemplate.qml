import QtQuick
import Matsukaze

SimulatedSheet {
    id: root

    required property int seconds
    property int secondsLeft: seconds
    readonly property bool finished: secondsLeft === 0

    objectName: "testAd"
    title: qsTrId("simulated.ad")

    Panel {
        width: parent.width
        height: 480
        tint: Theme.indigo

        Logo { anchors.horizontalCenter: parent.horizontalCenter; y: 50; height: 320 }
        Panel {
            x: 40; y: 416; width: parent.width - 180; height: 24; radius: 12
            Rectangle {
                width: parent.width * (root.finished ? 1 : 1 - root.secondsLeft / root.seconds)
                height: parent.height
                radius: 12
                color: Theme.gold
                Behavior on width { NumberAnimation { duration: 250 } }
            }
        }
        Item {
            x: parent.width - 110; y: 393; width: 70; height: 70
            Heading { objectName: "countdown"; anchors.centerIn: parent; active: !root.finished; text: root.secondsLeft }
            ImageView { anchors.fill: parent; active: root.finished; sprite: "icons/check"; color: Theme.gold }
        }
    }
    Paragraph {
        fontSize: Theme.bodyText
        active: root.seconds > 0
        text: qsTrId(root.finished ? "simulated.adFinished" : "simulated.adPlaying")
    }

    buttons: PushButton {
        objectName: "close"
        implicitWidth: 520
        text: qsTrId(root.finished ? "common.close" : "simulated.adSkip")
        tint: root.finished ? Theme.main : Theme.plain
        onClicked: root.Dismiss()
    }
}
