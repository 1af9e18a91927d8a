import QtQuick
import Matsukaze

// For the scenes from which an interrupted game is resumed.
ResumeSequence {
    anchors.fill: parent
    z: 30
    resultMyPage: page

    RatingPage { id: page; note: qsTrId("online.settled"); onTapped: page.active = false }
}
