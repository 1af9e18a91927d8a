import QtQuick
import Matsukaze

// Asks for a review in the store.
Dialog {
    id: root

    required property ReviewPrompt prompt
    property alias headline: headline.text

    title: prompt.titleText

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        Repeater { model: 5; ImageView { width: 84; height: 84; sprite: "icons/star"; color: Theme.gold } }
    }
    Paragraph { id: headline; active: text !== ""; bold: true; color: Theme.vermilion; fontSize: Theme.largeText }
    Paragraph { text: root.prompt.messageText }
    PushButton { objectName: "rate"; width: parent.width; tint: Theme.main; text: root.prompt.rateButtonText; onClicked: root.prompt.RatePositive() }
}
