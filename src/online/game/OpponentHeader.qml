import QtQuick
import Matsukaze

// The opponent's standing and face beside their seat; it is a button.
OnlineVsProfile {
    id: root

    property bool thinking: false
    signal clicked()

    width: 330
    height: 116
    avatarItem: face

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: 196
        Heading { width: parent.width; align: Text.AlignRight; text: root.userRankText; color: Theme.gold; fontSize: Theme.bodyText }
        Caption { width: parent.width; align: Text.AlignRight; text: root.userRateText; color: Theme.softPaper; fontSize: Theme.smallText }
    }
    Rectangle {
        anchors.right: parent.right
        width: root.height
        height: width
        radius: Theme.radius
        color: "#e6c880"
        border { width: 3; color: Theme.gold }

        AvatarItem { id: face; anchors { fill: parent; margins: 6 } portrait: true }
        Tag { objectName: "thinking"; x: 56; y: -18; width: 72; height: 44; active: root.thinking; tint: Theme.paper; text: "…" }
    }
    ButtonView { objectName: "opponent"; anchors.fill: parent; onClicked: root.clicked() }
}
