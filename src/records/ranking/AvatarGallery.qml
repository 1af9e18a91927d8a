import QtQuick
import Matsukaze

Dialog {
    id: root

    objectName: "gallery"
    title: qsTrId("ranking.gallery")

    UserServerIconManager {
        id: gallery
        width: parent.width
        height: 1200

        ScrollList {
            id: grid
            anchors.fill: parent
            columns: 3
            spacing: 18

            Repeater {
                model: gallery.cells
                Item {
                    id: cell
                    objectName: "cell" + index
                    width: 268
                    height: 356

                    AvatarStage { width: 268; height: 268; avatar.active: grid.isNear(cell); Component.onCompleted: avatar.Show(modelData.icon) }
                    Caption { objectName: "name"; y: 272; width: 268; align: Text.AlignHCenter; text: modelData.name; color: Theme.ink; fontSize: 30; bold: true; elide: true }
                    Caption { y: 314; width: 268; align: Text.AlignHCenter; text: modelData.id; color: Theme.softInk; fontSize: Theme.smallText; elide: true }
                }
            }
        }
        Paragraph { objectName: "none"; y: 500; active: !gallery.loading && gallery.cells.length === 0; text: qsTrId(gallery.failed ? "ranking.avatarsFailed" : "ranking.noAvatars"); color: Theme.softInk }
        Spinner { objectName: "busy"; anchors.centerIn: parent; active: gallery.loading }
    }

    buttons: [
        PushButton { objectName: "close"; text: qsTrId("common.close"); onClicked: root.Close() },
        PushButton { objectName: "random"; tint: Theme.pine; sprite: "icons/dice"; text: qsTrId("ranking.random"); onClicked: gallery.GetRandom() }
    ]
}
