import QtQuick
import Matsukaze

SimulatedSheet {
    id: root

    required property var accounts

    objectName: "testAccounts"
    title: qsTrId("simulated.accounts")

    Paragraph { fontSize: Theme.bodyText; text: qsTrId("simulated.accountsNote") }
    Grid {
        columns: 2
        spacing: Theme.gap
        Repeater {
            model: root.accounts
            PushButton {
                required property string modelData
                objectName: modelData
                width: 410
                text: modelData
                sprite: "icons/person"
                tint: Theme.pine
                onClicked: root.Answer(modelData)
            }
        }
    }
    Row {
        spacing: Theme.gap
        InputField { id: other; objectName: "otherName"; width: 580; height: Theme.buttonHeight; characterLimit: 20; placeholder: qsTrId("simulated.otherName") }
        PushButton {
            objectName: "useOther"
            width: 240
            text: qsTrId("common.ok")
            tint: Theme.pine
            interactable: other.text.trim() !== ""
            onClicked: root.Answer(other.text.trim())
        }
    }

    buttons: PushButton { objectName: "cancel"; text: qsTrId("common.cancel"); onClicked: root.Dismiss() }
}
