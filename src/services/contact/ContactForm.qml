import QtQuick
import Matsukaze

ContactManager {
    id: root

    anchors.fill: parent
    z: 10
    dialog: form
    gmailInputField: account.field
    dropdown: category
    inputField: message
    sendButton: send
    dropdownLocalizationKeyList: isContact
        ? ["contact.choose", "contact.play", "contact.online", "contact.purchase", "contact.backup", "contact.other"]
        : ["contact.choose", "contact.play", "contact.online", "contact.problems", "contact.avatars", "contact.other"]

    Dialog {
        id: form
        title: root.isContact ? qsTrId("101") : qsTrId("702")
        spacing: 14

        FieldLabel { text: root.isContact ? qsTrId("737") : qsTrId("705") }
        Dropdown { id: category; objectName: "category"; width: parent.width; onChosen: root.UpdateInputField() }
        FieldLabel { text: root.isContact ? qsTrId("738") : qsTrId("736") }
        InputArea { id: message; objectName: "message"; characterLimit: 1000; placeholder: qsTrId("contact.placeholder"); onEdited: root.UpdateInputField() }
        LabelledField { id: account; label: qsTrId("contact.account"); field.objectName: "account"; field.onEdited: root.UpdateInputField() }
        Paragraph { text: qsTrId("contact.note"); align: Text.AlignLeft; fontSize: Theme.smallText; color: Theme.softInk }

        buttons: [
            PushButton { objectName: "cancel"; text: qsTrId("common.cancel"); onClicked: form.Close() },
            PushButton { id: send; objectName: "send"; tint: Theme.main; text: qsTrId("contact.write"); onClicked: root.OpenMailer() }
        ]
    }
}
