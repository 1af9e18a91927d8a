import QtQuick
import Matsukaze

// The top of a screen: the button "back" and the title.
Item {
    id: root

    property alias title: heading.text
    // For a title that holds somebody's name.
    property alias elides: heading.elide
    property alias backButton: back
    signal back()

    width: 1080
    height: Theme.contentTop

    PushButton {
        id: back
        objectName: "back"
        x: Theme.margin
        y: 44
        width: 170
        text: qsTrId("common.back")
        onClicked: root.back()
    }
    Heading {
        id: heading
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        width: 580
        align: Text.AlignHCenter
        fontSize: Theme.titleText
    }
}
