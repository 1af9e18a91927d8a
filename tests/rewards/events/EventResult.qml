import QtQuick
import Matsukaze

SceneObject {
    Screen {}
    EventDraw {}
}
