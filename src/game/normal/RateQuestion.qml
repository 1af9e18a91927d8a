import QtQuick
import Matsukaze

RatePrompt {
    id: root

    anchors.fill: parent
    z: 10
    dialog: question

    Dialog {
        id: question
        objectName: "rateDialog"
        title: qsTrId("gameRate.title")

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            Repeater { model: 5; ImageView { width: 84; height: 84; sprite: "icons/star"; color: Theme.gold } }
        }
        Paragraph { text: qsTrId("gameRate.message") }
        PushButton { objectName: "rate"; width: parent.width; tint: Theme.main; text: qsTrId("gameRate.rate"); onClicked: root.RatePositive() }

        buttons: [
            PushButton { objectName: "never"; text: qsTrId("gameRate.never"); onClicked: root.RateNegative() },
            PushButton { objectName: "later"; text: qsTrId("gameRate.later"); onClicked: root.RateNeutral() }
        ]
    }
}
