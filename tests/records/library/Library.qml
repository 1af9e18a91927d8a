import QtQuick
import Matsukaze

SceneObject {
    Screen {}
    GameLogPanel { x: Theme.margin; y: 60 }
    SavedGameList { listTop: 490 }
}
