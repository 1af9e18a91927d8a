import QtQuick
import Matsukaze

// The look of a developer tool. These run without the rest of the game, and end when the window is closed.
Item {
    property alias title: heading.text
    property alias purpose: purposeText.text
    property alias status: statusText.text
    // Why the last output could not be written, while it could not.
    property alias fault: faultText.text
    property alias output: outputText.text

    anchors.fill: parent

    ImageView { anchors.fill: parent; sprite: Theme.backdrops[0] }
    Heading {
        id: heading
        x: Theme.margin
        y: 64
        width: Theme.contentWidth
        align: Text.AlignHCenter
        fontSize: Theme.titleText
    }
    Card {
        x: Theme.margin
        y: Theme.contentTop
        width: Theme.contentWidth
        height: lines.height + 2 * Theme.margin

        Column {
            id: lines
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: 2 * Theme.gap

            Paragraph { id: purposeText; fontSize: Theme.bodyText }
            Paragraph { id: statusText; objectName: "status"; color: Theme.vermilion; fontSize: Theme.largeText }
            Paragraph { id: faultText; objectName: "fault"; active: text !== ""; fontSize: Theme.bodyText }
            Divider { width: parent.width }
            Paragraph { text: qsTrId("tools.output"); color: Theme.darkGold; fontSize: Theme.smallText }
            Paragraph { id: outputText; color: Theme.softInk; fontSize: Theme.smallText }
        }
    }
}
