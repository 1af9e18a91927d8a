import QtQuick
import Matsukaze

FadeInOut {
    anchors.fill: parent
    z: 1000
    blocksTaps: true
    image: cover
    speed: 0.05

    ImageView { id: cover; anchors.fill: parent; sprite: "solid"; color: "black" }
}
