import QtQuick
import Matsukaze

OnlineStatusManager {
    id: root

    readonly property bool shown: status === OnlineStatusManager.Shown

    objectName: "status"

    Panel { anchors.fill: parent }
    Heading { x: 36; y: 16; width: parent.width - 2 * x; text: qsTrId("online.statusTitle"); fontSize: Theme.largeText; color: Theme.gold }
    Spinner { anchors.centerIn: parent; active: root.status === OnlineStatusManager.Loading }
    Paragraph {
        objectName: "note"
        anchors.centerIn: parent
        width: parent.width - 120
        active: root.status === OnlineStatusManager.Failed || root.status === OnlineStatusManager.Hidden
        text: root.status === OnlineStatusManager.Failed ? qsTrId("online.statusFailed") : qsTrId("online.statusHidden")
        color: Theme.softPaper
    }
    Column {
        x: 36
        y: 88

        Repeater {
            model: root.bands

            Item {
                required property var modelData
                readonly property color tint: modelData.inMyLeague ? Theme.gold : Theme.mist
                width: root.width - 72
                height: 38

                Caption { width: 110; height: parent.height; align: Text.AlignRight; text: modelData.lowestRate + "+"; color: tint; fontSize: Theme.smallText }
                Rectangle {
                    x: 130
                    y: 8
                    width: parent.width - 260
                    height: 22
                    radius: 6
                    color: modelData.inMyLeague ? "#40d4ac5a" : "#208fa3c4"
                    Rectangle { width: parent.width * modelData.fill; height: parent.height; radius: 6; color: tint }
                }
                Caption { x: parent.width - width; width: 110; height: parent.height; align: Text.AlignRight; text: modelData.count; color: tint; fontSize: Theme.smallText }
            }
        }
    }
    Caption { objectName: "league"; x: 36; y: parent.height - 70; width: parent.width - 2 * x; align: Text.AlignHCenter; active: root.shown; text: root.matchingNumText; bold: true }
}
