import QtQuick
import Matsukaze

RateDialogTitle {
    id: root

    anchors.fill: parent
    z: 10
    rateDialog: panel

    RateOrLaterPanel { id: panel; prompt: root; waitsItsTurn: true }
}
