import QtQuick
import Matsukaze

// Shown by making it active.
FeedBackManager {
    id: root

    anchors.fill: parent
    z: 10
    active: false
    dropdown: category
    gmailInputField: account.field
    desLabel: description
    errorLabel: error

    Dialog {
        active: true
        title: qsTrId("feedback.title")
        spacing: 14

        FieldLabel { text: qsTrId("705") }
        Dropdown { id: category; objectName: "category"; width: parent.width; onChosen: root.DropDownChange() }
        LabelledField { id: account; label: qsTrId("contact.account"); field.objectName: "account" }
        Item {
            width: parent.width
            height: 100
            Paragraph { id: description; text: qsTrId("feedback.note"); align: Text.AlignLeft; fontSize: Theme.smallText; color: Theme.softInk }
            Paragraph { id: error; objectName: "error"; align: Text.AlignLeft; bold: true; fontSize: Theme.bodyText; color: Theme.vermilion }
        }

        buttons: [
            PushButton { objectName: "cancel"; text: qsTrId("common.cancel"); onClicked: root.active = false },
            PushButton { objectName: "send"; tint: Theme.main; text: qsTrId("contact.write"); onClicked: root.OpenMailer() }
        ]
    }
}
