import QtQuick
import QtQuick.Layouts
import Matsukaze

// The row of buttons below a GameTable; those that are shown share its width.
SceneObject {
    default property alias buttons: row.data

    x: Theme.margin
    y: 1730
    width: Theme.contentWidth
    height: 140

    data: RowLayout {
        id: row
        anchors.fill: parent
        spacing: Theme.gap
        onChildrenChanged: {
            for (let i = 0; i < children.length; ++i) {
                children[i].Layout.fillWidth = true
                children[i].Layout.fillHeight = true
                children[i].Layout.preferredWidth = 1
            }
        }
    }
}
