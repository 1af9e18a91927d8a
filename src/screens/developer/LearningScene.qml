import QtQuick
import Matsukaze

LearningManager {
    id: manager

    ToolPage {
        title: qsTrId("tools.learning")
        purpose: qsTrId("tools.learning.purpose")
        status: qsTrId("tools.learning.status").arg(manager.passes).arg(manager.savedPasses)
        output: manager.outputFolder
    }
}
