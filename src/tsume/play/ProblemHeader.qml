import QtQuick
import Matsukaze

// The way back, the name of the problem and its clock.
Item {
    id: root

    property alias title: heading.text
    property alias time: clock.text
    signal back()

    x: Theme.margin
    y: 30
    width: Theme.contentWidth
    height: 116

    PushButton { objectName: "back"; width: 170; height: parent.height; text: qsTrId("common.back"); onClicked: root.back() }
    Heading { id: heading; objectName: "problemTitle"; x: 200; width: 460; height: parent.height; fontSize: 58 }
    Panel {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 280
        height: 96
        active: clock.text !== ""

        ImageView { x: 22; anchors.verticalCenter: parent.verticalCenter; width: 52; height: 52; sprite: "icons/clock"; color: Theme.gold }
        Caption { id: clock; objectName: "clock"; x: 84; width: 176; height: parent.height - 4; align: Text.AlignHCenter; bold: true; fontSize: Theme.headingText }
    }
}
