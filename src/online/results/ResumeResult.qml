import QtQuick
import Matsukaze

// For the scenes from which an interrupted game is resumed.
ResumeSequence {
    id: sequence
    anchors.fill: parent
    z: 30
    resultMyPage: page

    RatingPage {
        id: page
        note: sequence.settledResult === 0 ? qsTrId("online.settledWon")
            : sequence.settledResult === 1 ? qsTrId("online.settledLost")
            : sequence.settledResult === 2 ? qsTrId("online.settledDrawn")
            : qsTrId("online.settled")
        onTapped: page.active = false
    }
}
