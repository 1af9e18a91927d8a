import QtQuick
import Matsukaze

EventBox {
    id: root

    implicitWidth: parent.width
    implicitHeight: width
    grid: drawers

    eventBoxItem: EventBoxItem {
        id: drawer

        readonly property bool opening: statusType === EventBoxItem.Open

        width: (drawers.width - 4 * drawers.spacing) / 5
        height: width
        z: opening ? 1 : 0
        silent: true

        Rectangle { anchors.fill: parent; radius: 8; color: "#24130b" }
        ImageView { anchors.centerIn: parent; width: drawer.width * 2.6; height: width; active: drawer.opening; sprite: "rewards/rays"; EZRotate {} }
        ImageView {
            width: drawer.width
            height: width
            active: drawer.statusType !== EventBoxItem.Empty
            sprite: "rewards/drawer"
            y: drawer.opening ? height * 0.55 : 0
            scale: drawer.opening ? 1.25 : drawer.down && drawer.statusType === EventBoxItem.Normal ? 0.95 : 1
            Behavior on y { NumberAnimation { duration: 450; easing.type: Easing.OutBack } }
            Behavior on scale { NumberAnimation { duration: 250 } }
        }
    }

    Rectangle { anchors.fill: parent; radius: 16; color: "#5a2e18"; border { width: 5; color: Theme.gold } }
    Grid { id: drawers; x: 22; y: 22; width: root.width - 44; columns: 5; spacing: 8 }
}
