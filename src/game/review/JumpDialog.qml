import QtQuick
import Matsukaze

// Asks to which move a replay is to jump, and whether its pieces slide.
ConfirmDialog {
    id: root

    property alias field: target
    signal slideToggled(bool on)

    objectName: "jumpDialog"
    title: qsTrId("review.jump")
    text: qsTrId("review.jumpQuestion")
    noText: qsTrId("common.close")
    yesText: qsTrId("review.go")
    // It opens empty, lest what was typed last time run into what is typed now.
    onActiveChanged: {
        if (!active) return
        target.text = ""
        target.takeFocus()
    }

    InputField { id: target; objectName: "turn"; characterLimit: 4; inputMethodHints: Qt.ImhDigitsOnly }
    SwitchRow { objectName: "animation"; text: qsTrId("review.animation"); isOn: true; onToggled: on => root.slideToggled(on) }
}
