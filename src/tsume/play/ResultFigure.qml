import QtQuick
import Matsukaze

// One line of a result: what it is on the left, its value on the right.
Panel {
    property alias label: name.text
    property alias text: value.text

    width: parent.width
    height: 110

    Caption { id: name; x: 40; width: parent.width / 2 - x; height: parent.height; color: Theme.gold; fontSize: Theme.buttonText }
    Heading { id: value; x: parent.width / 2; width: x - 40; height: parent.height; align: Text.AlignRight }
}
