import QtQuick
import Matsukaze

// The after-image of an opening's banner: once the banner has passed, its name rises from where it stood and
// fades. The copy itself stays where it was made.
SenkeiTextCopy {
    id: root

    objectName: "openingCopy"
    active: false
    width: 860
    height: 140

    Rectangle {
        id: name
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        width: label.implicitWidth + 56
        height: 80
        radius: 40
        opacity: 0
        color: "#d8211a14"
        border { width: 2; color: Theme.gold }

        Caption {
            id: label
            anchors.centerIn: parent
            text: root.text
            serif: true
            bold: true
            fontSize: 46
            color: Theme.gold
        }
    }
    SequentialAnimation {
        running: root.active
        PauseAnimation { duration: 1500 }
        ParallelAnimation {
            NumberAnimation { target: name; property: "y"; from: 30; to: -190; duration: 2400; easing.type: Easing.OutQuad }
            SequentialAnimation {
                NumberAnimation { target: name; property: "opacity"; from: 0; to: 1; duration: 400 }
                PauseAnimation { duration: 900 }
                NumberAnimation { target: name; property: "opacity"; to: 0; duration: 1100 }
            }
        }
    }
}
