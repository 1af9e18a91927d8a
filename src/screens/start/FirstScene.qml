import QtQuick
import Matsukaze

ATTFirst {
    attManager: consent

    Rectangle { anchors.fill: parent; color: Theme.indigo }
    ATTManager { id: consent }
}
