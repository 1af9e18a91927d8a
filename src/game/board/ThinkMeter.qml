import QtQuick
import Matsukaze

// Shows how far the computer has thought; it is seen only while it is filling.
ImageView {
    id: root

    readonly property bool visibleMeter: fillAmount > 0

    objectName: "thinkMeter"
    width: 260
    height: 60
    fillAmount: 0
    opacity: visibleMeter ? 1 : 0

    Caption { y: -6; width: parent.width; text: qsTrId("board.thinking"); fontSize: Theme.smallText; color: Theme.gold }
    Rectangle {
        y: 42
        width: parent.width
        height: 14
        radius: 7
        color: Theme.well
        Rectangle { width: parent.width * root.fillAmount; height: parent.height; radius: 7; color: Theme.gold }
    }
}
