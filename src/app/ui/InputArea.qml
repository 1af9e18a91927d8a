import QtQuick
import Matsukaze

// Several lines of typing.
InputFieldView {
    id: root

    implicitWidth: parent ? parent.width : 0
    implicitHeight: 360

    FieldFrame { lit: input.activeFocus }
    Caption {
        anchors { fill: parent; margins: 24 }
        active: input.text === "" && input.preeditText === ""
        text: root.placeholder
        color: "#9a8d76"
        wrap: true
        verticalAlign: Text.AlignTop
    }
    Flickable {
        id: viewport
        anchors { fill: parent; margins: 24 }
        contentHeight: input.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        TextEdit {
            id: input
            width: viewport.width
            height: Math.max(implicitHeight, viewport.height)
            color: Theme.ink
            selectionColor: Theme.pine
            font { family: Theme.sans; pixelSize: Theme.bodyText }
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            text: root.text
            readOnly: !root.interactable
            onTextChanged: {
                root.Edit(text)
                if (length > root.text.length) remove(root.text.length, length)
            }
            onEditingFinished: root.editingEnded(text)
            onVisibleChanged: focus = false
            onCursorRectangleChanged: viewport.contentY = Math.min(cursorRectangle.top,
                Math.max(viewport.contentY, cursorRectangle.bottom - viewport.height))
        }
    }
}
