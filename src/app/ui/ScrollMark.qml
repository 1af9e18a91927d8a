import QtQuick
import Matsukaze

// Shows, at the right of a Flickable or ListView that is its sibling, how far it has been scrolled.
Rectangle {
    required property Flickable view

    visible: view.visibleArea.heightRatio < 1
    x: view.x + view.width + 6
    y: view.y + Math.max(0, Math.min(view.visibleArea.yPosition * view.height, view.height - height))
    width: 8
    height: Math.max(view.visibleArea.heightRatio * view.height, 48)
    radius: 4
    color: Theme.gold
    opacity: view.moving ? 0.9 : 0.45
}
