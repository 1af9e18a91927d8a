import QtQuick
import Matsukaze

// First, back, the count, next and last, for stepping through a record; holding a step button repeats it.
SceneObject {
    id: root

    property alias counter: count
    signal first()
    signal back()
    signal next()
    signal last()
    signal counterTapped()

    width: Theme.contentWidth
    height: 112

    Row {
        spacing: 14

        PushButton { objectName: "first"; width: 130; height: root.height; sprite: "icons/first"; onClicked: root.first() }
        RepeatButton { objectName: "previous"; width: 196; height: root.height; sprite: "icons/left"; onClicked: root.back(); onLongPress: root.back() }
        ButtonView {
            objectName: "jump"
            width: 252
            height: root.height
            onClicked: root.counterTapped()

            Panel { anchors.fill: parent }
            Heading { id: count; objectName: "counter"; anchors { fill: parent; margins: 14 } align: Text.AlignHCenter; fontSize: 46 }
        }
        RepeatButton { objectName: "next"; width: 196; height: root.height; sprite: "icons/right"; tint: Theme.pine; onClicked: root.next(); onLongPress: root.next() }
        PushButton { objectName: "last"; width: 130; height: root.height; sprite: "icons/last"; onClicked: root.last() }
    }
}
