import QtQuick
import Matsukaze

// Says that hints are cheaper for a while.
Tag {
    objectName: "sale"
    height: 50
    tint: Theme.vermilion
    text: qsTrId("hint.sale")
}
