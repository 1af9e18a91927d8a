import QtQuick
import Matsukaze

// Says, under a picture, why a list is empty.
SceneObject {
    id: root

    property alias text: message.text
    property alias sprite: picture.sprite

    x: Theme.margin
    width: Theme.contentWidth
    height: 320
    active: false

    ImageView { id: picture; anchors.horizontalCenter: parent.horizontalCenter; width: 140; height: 140; sprite: "icons/scroll"; color: Theme.mist }
    Paragraph { id: message; y: 170; color: Theme.softPaper }
}
