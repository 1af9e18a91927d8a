import QtQuick
import Matsukaze

LearningManager {
    id: manager

    ToolPage {
        title: qsTrId("tools.learning")
        purpose: qsTrId("tools.learning.purpose")
        status: qsTrId("tools.learning.status").arg(manager.passes).arg(manager.savedPasses)
        fault: manager.unsavedPass === 0 ? "" : qsTrId(manager.earlierKept ? "tools.learning.notSaved" : "tools.learning.notSavedNone").arg(manager.unsavedPass)
                                                   .arg(manager.storageFull ? qsTrId("storage.full") : manager.unsavedReason)
        output: manager.outputFolder
    }
}
