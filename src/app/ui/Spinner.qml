import QtQuick
import Matsukaze

// Shows that the game is waiting.
AdLoadingEffect {
    implicitWidth: 120
    implicitHeight: 120
    loadingImage: wheel
    angle: -30

    ImageView { id: wheel; anchors.fill: parent; sprite: "icons/spinner"; color: Theme.gold }
}
