import QtQuick
import Matsukaze

// Where the lifted piece may go. Style 0 is a lit square with a dot, for the shaded board; 1 is the dot alone;
// 2 is a green square with a point the way that the mover faces. A piece that can be taken hides the dot, so
// its square gets a frame.
Item {
    id: root

    property int markStyle: 0
    property bool occupied: false

    Rectangle {
        anchors { fill: parent; margins: 1 }
        color: root.markStyle === 0 ? "#f3d596" : root.markStyle === 2 ? "#702f6b55" : "transparent"
    }
    Rectangle {
        anchors { fill: parent; margins: 2 }
        visible: root.occupied
        radius: 6
        color: "#502f6b55"
        border { width: 5; color: Theme.pine }
    }
    Rectangle {
        anchors.centerIn: parent
        visible: root.markStyle !== 2
        width: 30
        height: 30
        radius: 15
        color: "#c02f6b55"
    }
    ImageView { anchors.centerIn: parent; active: root.markStyle === 2; width: 48; height: 48; sprite: "icons/up" }
}
