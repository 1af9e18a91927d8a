import QtQuick
import Matsukaze

// The card of a button, which sinks while it is held and pales while it cannot be tapped.
Card {
    id: root

    required property ButtonView button
    property color face: Theme.plain
    readonly property color textColor: !button.interactable ? Theme.mist : Theme.textOn(face)

    width: button.width
    height: button.height
    y: button.down ? 5 : 0
    tint: !button.interactable ? Theme.locked : button.down ? Qt.darker(face, 1.2) : face
}
