import QtQuick
import Matsukaze

// A tab at the screen's edge that opens the log, newest line first.
DebugLogConsole {
    id: root

    anchors.fill: parent

    ButtonView {
        objectName: "openLog"
        y: 560
        width: 56
        height: 110
        onClicked: {
            root.Refresh()
            dialog.Open()
        }
        Panel { anchors.fill: parent; radius: 10 }
        ImageView { anchors { fill: parent; margins: 10 } sprite: "icons/menu"; color: Theme.gold }
    }
    Dialog {
        id: dialog
        closesOnOutsideTap: true

        ScrollList {
            width: parent.width
            height: 1300
            Paragraph { text: root.lines; align: Text.AlignLeft; fontSize: 22 }
        }
        buttons: PushButton { objectName: "closeLog"; text: qsTrId("common.close"); onClicked: dialog.Close() }
    }
}
