import QtQuick
import Matsukaze

// Names the input below it, on paper.
Caption {
    width: parent.width
    bold: true
    color: Theme.darkGold
}
