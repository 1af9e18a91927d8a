import QtQuick
import Matsukaze

// The frame of what the desktop shows in place of a sheet of the phone's own; it says that it is simulated.
SystemSheet {
    id: root

    default property alias body: column.data
    property alias title: dialog.title
    property alias buttons: dialog.buttons

    anchors.fill: parent

    data: Dialog {
        id: dialog
        active: true

        Tag { anchors.horizontalCenter: parent.horizontalCenter; text: qsTrId("simulated.tag"); tint: Theme.pine }
        Column { id: column; width: parent.width; spacing: 28 }
    }
}
