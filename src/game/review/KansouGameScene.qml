import QtQuick
import Matsukaze

KansouGameController {
    id: controller

    objectName: "game"
    board: table
    settingDialog: settings.panel
    debugParent: debug
    promateDialog: promotion
    result: sheet
    kifuSave: saving
    touryouDialog: resign.dialog
    undoButton: undo
    kifuPlayTurnText: steps.counter
    skipTurnField: steps.field
    cpuLevelDd: resume.levels
    startEffect: start
    battleTypeButtonCover: resume.opponentCover
    situationGraphDialog: graph

    Screen { music: 1 }
    RewardedVideo { spot: AdReward.Review }
    AdInterstitial {}

    GameTable { id: table; nearSeat.active: controller.playMode; turnCount.active: controller.playMode }
    ReplayControls { id: steps; game: controller }
    ControlRow {
        y: 1740
        active: !controller.playMode

        IconButton { objectName: "leave"; sprite: "icons/left"; text: qsTrId("result.setUp"); onClicked: controller.NormalTikyokuSetup() }
        IconButton { objectName: "saveRecord"; sprite: "icons/save"; text: qsTrId("save.button"); interactable: !controller.recordSaved; onClicked: controller.UserKifuCheckButton() }
        IconButton { objectName: "showGraph"; sprite: "icons/graph"; text: qsTrId("review.graph"); onClicked: controller.GraphButton() }
        IconButton { objectName: "resume"; sprite: "icons/play"; tint: Theme.main; text: qsTrId("review.resume"); interactable: !controller.atRecordEnd; onClicked: resume.Open() }
    }
    ControlRow {
        active: controller.playMode

        IconButton { objectName: "toReplay"; sprite: "icons/rewind"; text: qsTrId("review.toReplay"); onClicked: controller.ReturnKifuPlayMode() }
        UndoButton { id: undo; game: controller }
        IconButton { objectName: "showGraph"; sprite: "icons/graph"; text: qsTrId("review.graph"); onClicked: controller.GraphButton() }
        SettingsButton { game: controller }
        ResignButton { id: resign; game: controller }
    }
    DebugBar {
        id: debug
        DebugBar.Button { objectName: "win"; width: 100; active: controller.playMode; text: qsTrId("gameDebug.win"); onClicked: controller.DebugGameEnd(true) }
        DebugBar.Button { objectName: "lose"; width: 100; active: controller.playMode; text: qsTrId("gameDebug.lose"); onClicked: controller.DebugGameEnd(false) }
        Caption { objectName: "situation"; height: 64; fontSize: 24; active: !controller.playMode; text: qsTrId("gameDebug.situation").arg(controller.replayedSituation) }
    }
    DebugSwitch { onClicked: controller.DebugButtonChange() }

    SituationGraphCard { id: graph }
    StartEffect { id: start; active: false }
    PromotionDialog { id: promotion }
    ResumedResultSheet {
        id: sheet
        game: controller
        firstButton { objectName: "title"; sprite: "icons/home"; text: qsTrId("result.title"); onClicked: controller.Title() }
    }

    ResumeDialog { id: resume; game: controller }
    KifuSaveDialogs { id: saving; game: controller }
    BoardSettings { id: settings }
}
