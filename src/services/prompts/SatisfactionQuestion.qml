import QtQuick
import Matsukaze

SecondRateDialog {
    id: root

    anchors.fill: parent
    z: 10
    dialog1: question
    dialog2: form
    dialog3: thanks
    inputField: comment

    component Heart: ImageView { anchors.horizontalCenter: parent.horizontalCenter; width: 130; height: 130; sprite: "icons/heart"; color: Theme.vermilion }

    Dialog {
        id: question
        objectName: "satisfaction"

        Heart {}
        Paragraph { text: root.secondRateMeesageText; fontSize: Theme.largeText }

        buttons: [
            PushButton { objectName: "no"; text: root.secondRateButtonNoText; onClicked: root.Dialognegative1() },
            PushButton { objectName: "yes"; tint: Theme.main; text: root.secondRateButtonYText; onClicked: root.DialogPositive1() }
        ]
    }
    Dialog {
        id: form
        objectName: "commentForm"
        title: qsTrId("satisfaction.formTitle")

        Paragraph { text: qsTrId("satisfaction.form") }
        InputArea { id: comment; objectName: "comment"; characterLimit: 1000; placeholder: qsTrId("contact.placeholder") }

        buttons: [
            PushButton { objectName: "close"; text: qsTrId("common.close"); onClicked: root.Dialognegative2() },
            PushButton { objectName: "send"; tint: Theme.main; interactable: comment.text !== ""; text: qsTrId("satisfaction.send"); onClicked: root.DialogPositive2() }
        ]
    }
    Dialog {
        id: thanks
        objectName: "thanks"

        Heart {}
        Paragraph { text: qsTrId("satisfaction.thanks") }

        buttons: PushButton { objectName: "close"; text: qsTrId("common.close"); onClicked: root.DialogPositive3() }
    }
}
