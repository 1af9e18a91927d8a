import QtQuick
import Matsukaze

Main {
    ImageView { anchors.fill: parent; sprite: Theme.backdrops[0] }
    Logo { anchors.centerIn: parent; anchors.verticalCenterOffset: -160 }
    Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: 1380 }
}
