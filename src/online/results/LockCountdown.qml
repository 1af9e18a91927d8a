import QtQuick
import Matsukaze

// The time for which online play stays locked, for the lock's dialog.
DisconnectWarning {
    id: root

    width: parent.width
    height: 150

    Paragraph { text: qsTrId("online.lockLeft"); color: Theme.softInk; fontSize: Theme.smallText }
    Heading { objectName: "lockLeft"; y: 50; width: parent.width; align: Text.AlignHCenter; text: root.onlinePenaltyRestTimeText; color: Theme.main; fontSize: Theme.titleText }
}
