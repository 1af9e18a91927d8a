import QtQuick
import Matsukaze

Rectangle {
    width: parent.width
    height: 2
    color: Theme.rule
}
