import QtQuick
import Matsukaze

PrizeView {
    id: root

    property int pictureSize: 240

    width: parent.width
    height: message.y + message.height

    ImageView {
        anchors.centerIn: picture
        width: root.pictureSize * 1.8
        height: width
        sprite: "rewards/rays"
        EZRotate { speed: 0.3 }
    }
    ImageView { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 40; width: root.pictureSize; height: width; sprite: root.sprite }
    Heading {
        objectName: "amount"
        anchors { left: picture.right; bottom: picture.bottom }
        text: root.amountText
        color: Theme.main
        fontSize: 84
    }
    Paragraph { id: message; objectName: "message"; y: picture.y + picture.height + 56; text: root.messageText; bold: true }
}
