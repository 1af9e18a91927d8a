import QtQuick
import Matsukaze

Row {
    id: root

    required property Greetings greetings

    spacing: 12

    Repeater {
        model: 3
        PushButton {
            required property int index
            objectName: "greeting" + index
            width: 312
            height: 110
            tint: Theme.paper
            fontSize: Theme.smallText
            text: root.greetings.TextOf(index)
            onClicked: root.greetings.GreetingButton(index)
        }
    }
}
