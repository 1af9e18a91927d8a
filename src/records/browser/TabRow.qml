import QtQuick
import Matsukaze

// The tabs under a screen's header.
ChoiceRow {
    x: Theme.margin
    y: Theme.contentTop
    width: Theme.contentWidth
    chosenTint: Theme.paper
    otherTint: Theme.plain
}
