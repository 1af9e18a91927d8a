import QtQuick
import Matsukaze

// The hint button of a ControlRow.
HintButtonView {
    id: root

    signal clicked()

    onPulsed: pulse.restart()
    onPulseStopped: pulse.complete()

    IconButton {
        id: button
        objectName: "hint"
        anchors.fill: parent
        sprite: root.searching ? "" : "icons/bulb"
        text: qsTrId("game.hint")
        tint: pulse.running ? Theme.pine : Theme.plain
        interactable: !root.guarded && !root.searching
        onClicked: root.clicked()

        Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: 22; width: 56; height: 56; active: root.searching }
        SequentialAnimation {
            id: pulse
            loops: 3
            NumberAnimation { target: button; property: "scale"; to: 1.1; duration: 220; easing.type: Easing.OutSine }
            NumberAnimation { target: button; property: "scale"; to: 1; duration: 280; easing.type: Easing.InSine }
        }
    }
    SaleTag { anchors { right: parent.right; rightMargin: -8 } y: -20; active: root.sale }
}
