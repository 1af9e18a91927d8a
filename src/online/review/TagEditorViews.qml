import QtQuick
import Matsukaze

// The moves of the tag above the board, and its comment and buttons below.
TagEditor {
    id: root

    anchors.fill: parent
    active: game.tagEditMode
    tagCommentIf: comment
    tagSendResultDialog: saved

    Card {
        x: Theme.margin
        y: 14
        width: Theme.contentWidth
        height: 216
        tint: "#4c74b0"

        Paragraph { anchors.centerIn: parent; width: 860; active: root.tagProcessList.length === 0; text: qsTrId("tags.playMoves"); color: "white"; fontSize: Theme.bodyText }
        Grid {
            x: 30
            y: 18
            columns: 3

            Repeater {
                model: root.tagProcessList
                Item {
                    width: 300
                    height: 60

                    Rectangle { anchors.fill: parent; radius: 10; visible: index === root.tagProcessList.length - 1; color: "#30ffffff" }
                    Caption { x: 8; height: 60; text: modelData.number; color: "white"; fontSize: Theme.smallText }
                    PieceChange { x: 42; y: 6; width: 44; height: 48; koma: modelData.koma }
                    Caption { objectName: "move" + index; x: 94; width: 200; height: 60; markup: true; text: modelData.text; color: "white"; bold: true }
                }
            }
        }
    }
    SceneObject {
        objectName: "limit"
        x: Theme.margin
        y: 250
        width: Theme.contentWidth
        height: 1338
        active: root.full
        blocksTaps: true

        Tag { x: 20; y: 34; text: qsTrId("tags.full"); tint: Theme.main }
    }
    Tag { objectName: "lineEnd"; anchors { right: parent.right; rightMargin: 80 } y: 1494; active: root.game.atRecordEnd; text: qsTrId("review.end") }
    InputField { id: comment; objectName: "commentInput"; x: Theme.margin; y: 1606; width: Theme.contentWidth; characterLimit: 80; placeholder: qsTrId("tags.comment") }
    ControlRow {
        y: 1740

        IconButton { objectName: "quitTag"; sprite: "icons/close"; text: qsTrId("common.cancel"); onClicked: root.TagQuitButton() }
        IconButton { objectName: "takeBack"; sprite: "icons/undo"; text: qsTrId("tags.takeBack"); interactable: root.tagProcessList.length > 0; onClicked: root.TagResetButton() }
        IconButton { objectName: "saveTag"; sprite: "icons/tag"; tint: Theme.main; text: qsTrId("save.save"); onClicked: root.SaveTagButton() }
    }
    Dialog { id: saved; objectName: "tagSaved"; Paragraph { text: qsTrId("tags.saved") } }
}
