import QtQuick
import Matsukaze

// What every scene stands on, as its first child: the chosen background, the music, the buttons' sound and
// the router of the back key, which also raises `escaped`.
BackGroundManager {
    id: root

    // 0 is the music of the menus, 1 that of the boards.
    property alias music: musicCaller.index
    property alias effects: effectCaller
    // Dialogs, from the topmost down. While one is open the back key closes it instead of raising `escaped`.
    property list<SceneObject> closesFirst
    signal escaped()

    anchors.fill: parent
    backGroundArray: [waves, hemp, tortoise]

    ImageView { id: waves; objectName: "backdrop0"; anchors.fill: parent; sprite: Theme.backdrops[0] }
    ImageView { id: hemp; objectName: "backdrop1"; anchors.fill: parent; sprite: Theme.backdrops[1]; active: false }
    ImageView { id: tortoise; objectName: "backdrop2"; anchors.fill: parent; sprite: Theme.backdrops[2]; active: false }

    BGMCaller { id: musicCaller }
    SECaller { id: effectCaller }
    EscapeManager {
        onEscaped: {
            for (let i = 0; i < root.closesFirst.length; ++i) {
                if (root.closesFirst[i].active) return root.closesFirst[i].SetActive(false)
            }
            root.escaped()
        }
    }
}
