import QtQuick
import Matsukaze

TipsManager {
    implicitWidth: Theme.contentWidth
    implicitHeight: 132
    tipsCanvasGroup: tip
    frameImage: frame
    titleText: heading
    messageText: message

    Panel { id: frame; anchors.fill: parent }
    Item {
        id: tip
        anchors { fill: parent; leftMargin: 28; rightMargin: 28; topMargin: 4; bottomMargin: 6 }

        Heading { id: heading; width: parent.width; height: 46; fontSize: 30; color: Theme.gold; elide: true }
        Caption {
            id: message
            objectName: "tip"
            anchors { fill: parent; topMargin: heading.height }
            fontSize: Theme.smallText
            lineHeight: 0.9
            wrap: true
            bestFit: true
            elide: true
        }
    }
}
