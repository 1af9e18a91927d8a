import QtQuick
import Matsukaze

KifuPlay {
    id: controller

    objectName: "game"
    board: table
    turnText: steps.counter
    skipTurnField: jump.field
    kifuPlayEndDialog: end
    idText: recordId
    underButtonAnimator: steps.beckoning
    debugParent: developer
    situationManager_oldVer: evaluation

    Screen { music: 1; closesFirst: [jump, graph]; onEscaped: controller.KifuSetUpScene() }
    SituationManager_Oldver {
        id: evaluation
        situationGraphDialog: graph
        situationBar: ImageView { id: farShare; fillAmount: 0.5 }
    }

    Caption { objectName: "title"; x: Theme.margin; y: 20; width: 640; text: controller.recordTitle; color: Theme.gold; fontSize: Theme.smallText; elide: true }
    GameTable { id: table; nearSeat.active: false; gauge.share.fillAmount: 1 - farShare.fillAmount }
    Tag { id: end; objectName: "recordEnd"; anchors { right: parent.right; rightMargin: 80 } y: 1494; active: false; text: qsTrId("review.end") }
    RecordSteps { id: steps; y: 1604; game: controller; onCounterTapped: jump.Open() }
    ControlRow {
        y: 1740

        IconButton { objectName: "back"; sprite: "icons/left"; text: qsTrId("common.back"); onClicked: controller.KifuSetUpScene() }
        IconButton { objectName: "retry"; sprite: "icons/refresh"; text: qsTrId("replay.again"); onClicked: controller.Retry() }
        IconButton { objectName: "showGraph"; sprite: "icons/graph"; text: qsTrId("review.graph"); onClicked: controller.SituationGraphDialogOpen() }
    }
    SituationGraphCard { id: graph }
    JumpDialog { id: jump; field.placeholder: steps.counter.text; onAccepted: controller.SkipToTurn(); onSlideToggled: on => controller.AnimationActiveChenge(on) }

    DebugSwitch {
        onClicked: controller.DebugButtonChange()

        SceneObject {
            id: developer
            x: -200
            Caption { id: recordId; width: 180; height: 64; align: Text.AlignRight; fontSize: Theme.smallText }
        }
    }
}
