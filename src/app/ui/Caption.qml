import QtQuick
import Matsukaze

// A text. Given a width it shrinks to fit, or with `wrap` breaks into lines; a wrapping text shrinks only
// when it is also given a height and `bestFit`.
TextView {
    id: root

    property bool serif: false
    property bool bold: false
    property bool wrap: false
    // Cuts a text that is still too long, such as another player's name, with an ellipsis.
    property bool elide: false
    property int align: Text.AlignLeft
    property int verticalAlign: Text.AlignVCenter
    property alias lineHeight: label.lineHeight
    property alias style: label.style
    property alias styleColor: label.styleColor

    readonly property bool fillsBox: wrap && bestFit
    readonly property bool overflows: !elide && text !== ""
        && (label.contentWidth > width + 2 || label.contentHeight > height + fontSize * 0.5)

    color: Theme.paper
    bestFit: !wrap
    implicitWidth: Math.ceil(label.implicitWidth)
    implicitHeight: fillsBox ? 0 : label.implicitHeight
    onFillsBoxChanged: label.fitHeight()

    Text {
        id: label
        width: root.width
        y: root.verticalAlign === Text.AlignTop ? 0
         : (root.height - height) / (root.verticalAlign === Text.AlignBottom ? 1 : 2)
        text: root.markup ? root.StyledText(root.text) : root.text
        textFormat: root.markup ? Text.StyledText : Text.PlainText
        color: root.color
        font.family: (root.serif ? "Noto Serif CJK " : "Noto Sans CJK ") + (root.font || Theme.region)
        font.pixelSize: root.fontSize
        font.bold: root.bold
        fontSizeMode: root.fillsBox ? Text.Fit : root.bestFit ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: Math.min(root.fontSize, root.elide ? Theme.smallText : 22)
        wrapMode: root.wrap ? Text.Wrap : Text.NoWrap
        elide: root.elide ? Text.ElideRight : Text.ElideNone
        horizontalAlignment: root.align
        verticalAlignment: root.verticalAlign

        // Not a binding that yields `undefined`: Qt 6.4 never frees such a one on a height, nor its scene's context.
        function fitHeight() { height = root.fillsBox ? Qt.binding(() => root.height) : undefined }
        Component.onCompleted: if (root.fillsBox) fitHeight()
    }
}
