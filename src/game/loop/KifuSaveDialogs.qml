import QtQuick
import Matsukaze

// Asks for a title and tells how the saving went.
KifuSaveView {
    id: root

    required property GameMoveController game

    anchors.fill: parent
    z: 10
    kifuResultDialog: question
    kifuTitleInputField: field
    kifuResultDialogInputNull: untitled
    kifuResultDialogFull: full
    kifuResultDialogSuccess: saved
    kifuResultDialogNotWritten: notWritten

    Dialog {
        id: question
        objectName: "saveDialog"
        title: qsTrId("save.title")
        onActiveChanged: if (active) field.takeFocus()

        Paragraph { text: qsTrId("save.question") }
        InputField { id: field; objectName: "title"; characterLimit: 20; placeholder: qsTrId("save.placeholder") }

        buttons: [
            PushButton { objectName: "cancel"; text: qsTrId("common.cancel"); onClicked: question.Close() },
            PushButton { objectName: "ok"; text: qsTrId("save.save"); tint: Theme.main; onClicked: root.game.UserKifuConfirmButton() }
        ]
    }
    MessageDialog { id: untitled; objectName: "untitled"; text: qsTrId("save.untitled") }
    MessageDialog { id: full; objectName: "full"; text: qsTrId("save.full") }
    MessageDialog { id: notWritten; objectName: "notWritten"; title: qsTrId("error.title"); text: root.notWrittenText }
    MessageDialog { id: saved; objectName: "saved"; text: qsTrId("save.done") }
}
