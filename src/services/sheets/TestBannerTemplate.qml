import QtQuick
import Matsukaze

SystemSheet {
    required property bool atTop

    objectName: "testBanner"
    modal: false
    blocksTaps: true
    y: atTop ? 0 : parent.height - height
    width: parent.width
    height: 150

    Rectangle { anchors.fill: parent; color: Theme.paper }
    Row {
        anchors.centerIn: parent
        spacing: Theme.gap
        Tag { anchors.verticalCenter: parent.verticalCenter; text: qsTrId("simulated.tag"); tint: Theme.pine }
        Heading { text: qsTrId("simulated.ad"); color: Theme.ink }
    }
}
