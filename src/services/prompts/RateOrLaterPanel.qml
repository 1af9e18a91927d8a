import QtQuick
import Matsukaze

// The panel of a RateDialog, which can also be declined or put off.
RatePanel {
    id: root

    objectName: "rateDialog"

    buttons: [
        PushButton { objectName: "never"; text: qsTrId("rate.never"); onClicked: root.prompt.RateNegative() },
        PushButton { objectName: "later"; text: qsTrId("rate.later"); onClicked: root.prompt.RateNeutral() }
    ]
}
