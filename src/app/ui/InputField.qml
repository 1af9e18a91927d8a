import QtQuick
import Matsukaze

// One line of typing.
InputFieldView {
    id: root

    property alias inputMethodHints: input.inputMethodHints

    function takeFocus() { input.forceActiveFocus() }

    implicitWidth: parent ? parent.width : 0
    implicitHeight: 110
    opacity: interactable ? 1 : 0.6

    FieldFrame { lit: input.activeFocus }
    Caption {
        anchors { fill: parent; leftMargin: 28; rightMargin: 28 }
        active: input.displayText === ""
        text: root.placeholder
        color: "#9a8d76"
    }
    TextInput {
        id: input
        anchors.fill: parent
        leftPadding: 28
        rightPadding: 28
        clip: true
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.ink
        selectionColor: Theme.pine
        font { family: Theme.sans; pixelSize: Theme.largeText }
        text: root.text
        readOnly: !root.interactable
        maximumLength: root.characterLimit || 32767
        echoMode: root.masked ? TextInput.Password : TextInput.Normal
        onTextEdited: root.Edit(text)
        onEditingFinished: root.editingEnded(text)
        onVisibleChanged: if (!visible) focus = false
    }
}
