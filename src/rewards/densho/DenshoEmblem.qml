import QtQuick
import Matsukaze

DenshoRotation {
    id: root

    rotaSpeed: 3

    ImageView {
        anchors.fill: parent
        sprite: "items/densho"
        transform: Scale { origin.x: root.width / 2; xScale: Math.cos(root.angle * Math.PI / 180) }
    }
}
