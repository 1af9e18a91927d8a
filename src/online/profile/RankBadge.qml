import QtQuick
import Matsukaze

// Green for a kyu rank, red for a dan rank.
CustomRank {
    id: root

    width: 100
    height: width

    Rectangle { anchors.fill: parent; radius: width / 2; color: root.dan ? Theme.main : Theme.pine; border { width: 3; color: Theme.gold } }
    Heading { objectName: "number"; y: root.height * 0.08; width: parent.width; height: root.height * 0.52; align: Text.AlignHCenter; text: root.number; fontSize: root.height * 0.44 }
    Caption {
        y: root.height * 0.56
        width: parent.width
        height: root.height * 0.32
        align: Text.AlignHCenter
        text: root.dan ? qsTrId("online.dan") : qsTrId("online.kyu")
        fontSize: root.height * 0.25
    }
}
