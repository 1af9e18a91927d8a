import QtQuick
import Matsukaze

CalenderButton {
    id: root

    objectName: isOn ? "day" + dateText : ""
    width: 114
    height: 140

    Rectangle {
        anchors.fill: parent
        visible: root.isOn
        radius: 12
        color: Theme.locked
        border { width: root.isNowDate ? 4 : 0; color: Theme.gold }

        ImageView { objectName: "stamp"; anchors.centerIn: parent; width: 76; height: 76; active: root.stamped; sprite: "board/stamp" }
        Caption { x: 9; y: -1; text: root.dateText; fontSize: Theme.smallText; bold: true; color: root.timeText === "" ? Theme.mist : "white" }
        Caption { objectName: "time"; y: 100; width: parent.width; align: Text.AlignHCenter; text: root.timeText; fontSize: Theme.smallText; color: root.timeColor }
    }
}
