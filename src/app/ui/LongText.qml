import QtQuick
import Matsukaze

// A text of any length, such as the server's, which scrolls once it is too long for its dialog.
ScrollList {
    property alias label: label
    property int maximumHeight: 900

    width: parent.width
    height: Math.min(label.height + 10, maximumHeight)

    Paragraph { id: label; objectName: "message"; align: Text.AlignLeft }
}
