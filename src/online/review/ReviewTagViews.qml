import QtQuick
import Matsukaze

// The dialog of the game's tags, and the comment and the buttons of a tag that is shown.
ReviewTags {
    id: root

    readonly property alias dialog: chooser
    readonly property alias deleteQuestion: deleting
    readonly property alias hideQuestion: hiding
    readonly property int count: selector.options.length
    signal create()
    signal change()

    anchors.fill: parent
    z: 7
    tagSelectDropdown: selector
    refusalDialog: refusal
    deletedDialog: deleted

    Card {
        x: Theme.margin
        y: 14
        width: Theme.contentWidth
        height: 216
        active: root.game.tagShowMode

        ImageView { x: 30; y: 24; width: 40; height: 40; sprite: "icons/tag"; color: Theme.vermilion }
        Caption { objectName: "author"; x: 82; y: 18; width: 840; height: 50; text: root.authorText; color: Theme.darkGold; bold: true; elide: true }
        Caption { objectName: "comment"; x: 34; y: 68; width: 892; height: 132; text: root.commentText; color: Theme.ink; wrap: true; bestFit: true; clip: true; verticalAlign: Text.AlignTop }
    }
    ControlRow {
        y: 1740
        active: root.game.tagShowMode

        IconButton { objectName: "closeTag"; sprite: "icons/rewind"; text: qsTrId("review.toReplay"); onClicked: root.TagShowQuitButton() }
        IconButton { objectName: "hideTag"; sprite: "icons/hidden"; text: qsTrId("tags.hide"); interactable: root.hideable; onClicked: hiding.Open() }
        IconButton { objectName: "like"; sprite: "icons/heart"; tint: Theme.main; text: qsTrId("tags.like"); interactable: root.likeable; onClicked: root.TagLikeButton() }
    }

    Dialog {
        id: chooser
        objectName: "tagDialog"
        title: qsTrId("tags.title")

        Column {
            width: parent.width
            spacing: Theme.gap
            visible: root.count > 0

            Dropdown { id: selector; objectName: "selector"; width: parent.width; onChosen: root.NowTagDtoSet() }
            Row {
                spacing: Theme.gap
                PushButton { objectName: "delete"; width: 140; sprite: "icons/trash"; interactable: root.own; onClicked: deleting.Open() }
                PushButton { objectName: "edit"; width: 140; sprite: "icons/pencil"; interactable: root.own; onClicked: { chooser.Close(); root.change() } }
                PushButton { objectName: "open"; width: 520; tint: Theme.pine; text: qsTrId("tags.open"); onClicked: root.TagShowButton() }
            }
            Divider {}
        }
        Paragraph { text: qsTrId("tags.explanation"); fontSize: Theme.bodyText }

        buttons: [
            PushButton { objectName: "close"; text: qsTrId("common.close"); onClicked: chooser.Close() },
            PushButton { objectName: "create"; tint: Theme.main; text: qsTrId("tags.create"); onClicked: { chooser.Close(); root.create() } }
        ]
    }
    ConfirmDialog { id: deleting; objectName: "deleteDialog"; text: qsTrId("tags.deleteQuestion"); onAccepted: root.TagDeleteButton() }
    ConfirmDialog { id: hiding; objectName: "hideDialog"; text: qsTrId("tags.hideQuestion"); onAccepted: root.TagNGButton() }
    MessageDialog { id: refusal; objectName: "refused"; text: qsTrId("tags.refused") }
    Dialog { id: deleted; objectName: "tagDeleted"; Paragraph { text: qsTrId("tags.deleted") } }
}
