import QtQuick
import Matsukaze

BackupMessage {
    id: root

    objectName: "status"
    width: parent.width
    height: 56

    Caption { anchors.fill: parent; text: root.text; bold: true; color: root.good ? Theme.pine : Theme.vermilion }
    Spinner { width: root.height; height: root.height; active: root.waiting }
}
