import QtQuick
import Matsukaze

KifuPlay {
    id: controller

    objectName: "game"
    board: table
    turnText: steps.counter
    skipTurnField: steps.field
    idText: recordId
    underButtonAnimator: hint
    debugParent: developer
    situationManager_oldVer: evaluation

    Screen { music: 1; closesFirst: [steps.jumpDialog, graph]; onEscaped: controller.KifuSetUpScene() }
    SituationManager_Oldver {
        id: evaluation
        situationGraphDialog: graph
        situationBar: ImageView { id: farShare; fillAmount: 0.5 }
    }

    Caption { objectName: "title"; x: Theme.margin; y: 20; width: 640; text: controller.recordTitle; color: Theme.gold; fontSize: Theme.smallText; elide: true }
    GameTable { id: table; nearSeat.active: false; gauge.share.fillAmount: 1 - farShare.fillAmount }
    ReplayControls { id: steps; game: controller }
    SceneObject {
        id: hint
        y: 1722

        Caption { width: 1080; align: Text.AlignHCenter; text: qsTrId("replay.hold"); color: Theme.mist; fontSize: Theme.smallText }
        AnimatorView {
            controller: AnimationClip {
                duration: 2
                Track { property: "opacity"; values: [0, 0, 1]; times: [0, 0.7, 1] }
            }
        }
    }
    ControlRow {
        y: 1774
        height: 116

        PushButton { objectName: "back"; sprite: "icons/left"; text: qsTrId("common.back"); onClicked: controller.KifuSetUpScene() }
        PushButton { objectName: "retry"; sprite: "icons/refresh"; text: qsTrId("replay.again"); onClicked: controller.Retry() }
        PushButton { objectName: "showGraph"; sprite: "icons/graph"; text: qsTrId("review.graph"); onClicked: controller.SituationGraphDialogOpen() }
    }
    SituationGraphCard { id: graph }

    DebugObjSelf {
        x: 900
        y: 4
        PushButton { objectName: "developer"; width: 120; height: 64; sprite: "icons/gear"; fontSize: 24; tint: Theme.pine; onClicked: controller.DebugButtonChange() }
        SceneObject {
            id: developer
            x: -200
            Caption { id: recordId; width: 180; height: 64; align: Text.AlignRight; fontSize: Theme.smallText }
        }
    }
}
