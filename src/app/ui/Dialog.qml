import QtQuick
import QtQuick.Layouts
import Matsukaze

// A paper card over a dimmed screen, hidden until it is opened. Its children stand in a column under the
// title; `buttons` share the row below them.
DialogOpenClose {
    id: root

    default property alias body: column.data
    property alias buttons: row.data
    property alias title: heading.text
    property alias spacing: column.spacing
    property alias frame: frame
    property bool closesOnOutsideTap: false

    anchors.fill: parent
    z: 10
    active: false
    fast: true

    data: [
        ButtonView {
            objectName: "Back Filter"
            anchors.fill: parent
            silent: true
            onClicked: if (root.closesOnOutsideTap) root.Tap()
            Rectangle { anchors.fill: parent; color: Theme.dimming }
        },
        Card {
            id: frame
            objectName: "Frame"
            anchors.centerIn: parent
            width: Theme.contentWidth
            height: layout.height + 2 * layout.y
            blocksTaps: true

            Column {
                id: layout
                x: 60
                y: 56
                width: frame.width - 2 * x
                spacing: 44

                Column {
                    visible: heading.text !== ""
                    width: parent.width
                    spacing: 18
                    Heading { id: heading; width: parent.width; align: Text.AlignHCenter; color: Theme.ink; fontSize: 58 }
                    Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 200; height: 4; color: Theme.gold }
                }
                Column { id: column; width: parent.width; spacing: 28 }
                RowLayout {
                    id: row
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, parent.width)
                    spacing: 30
                    onChildrenChanged: {
                        for (let i = 0; i < children.length; ++i) children[i].Layout.fillWidth = true
                    }
                }
            }
        }
    ]
}
