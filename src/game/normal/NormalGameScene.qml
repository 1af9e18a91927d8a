import QtQuick
import Matsukaze

GameController {
    id: controller

    objectName: "game"
    board: table
    settingDialog: settings.panel
    debugParent: debug
    debugMyCPULevelText: debugLevel
    promateDialog: promotion
    result: sheet
    kifuSave: saving
    touryouDialog: resign.dialog
    undoButton: undo
    hintButton: hint
    hintOffer: hints
    rateDialog: rating
    rematchChoices: choices
    resultWinRateText: record
    kansouButton: review
    onGameReported: (level, win) => invitation.Initialize(level, win)

    Screen { music: 1 }
    RewardedVideo { spot: AdReward.Game }
    AdInterstitial {}

    GameTable { id: table }
    ControlRow {
        UndoButton { id: undo; game: controller }
        HintButton { id: hint; onClicked: hints.exchange.Open() }
        SettingsButton { game: controller }
        ResignButton { id: resign; game: controller }
    }
    DebugBar {
        id: debug
        DebugBar.Button { objectName: "win"; width: 100; text: qsTrId("gameDebug.win"); onClicked: controller.DebugWin() }
        DebugBar.Button { objectName: "lose"; width: 100; text: qsTrId("gameDebug.lose"); onClicked: controller.DebugLose() }
        DebugBar.Button { objectName: "opponent"; text: qsTrId("gameDebug.opponent"); onClicked: controller.DebugSwitchOpponent() }
        DebugBar.Button { objectName: "speed"; width: 120; text: qsTrId("gameDebug.speed"); onClicked: controller.DebugSwitchSpeed() }
        DebugBar.Button { objectName: "send"; width: 120; text: qsTrId("gameDebug.send"); onClicked: controller.DebugSendKifu() }
        DebugBar.Button { objectName: "survey"; width: 80; sprite: "icons/heart"; onClicked: rating.secondRateDialog.DialogDebugButton() }
        Caption { id: debugLevel; width: 242; height: 64; fontSize: 24 }
    }

    StartEffect { onFinished: controller.AI_Start() }
    PromotionDialog { id: promotion }
    ResultSheet {
        id: sheet
        openHeight: 1230
        kifuResultButton: save

        Panel {
            width: parent.width
            height: 110
            Heading { objectName: "level"; x: 40; width: 320; height: parent.height; text: choices.opponentName; fontSize: Theme.largeText; color: Theme.gold }
            Heading { id: record; objectName: "record"; x: 370; width: 550; height: parent.height; align: Text.AlignRight; fontSize: Theme.largeText }
        }
        Heading { x: 8; text: qsTrId("result.nextGame"); fontSize: Theme.largeText; color: Theme.gold }
        GameChoiceRows { id: choices; objectName: "choices" }
        PushButton { objectName: "rematch"; width: parent.width; height: 150; fontSize: 48; tint: Theme.main; sprite: "icons/refresh"; text: qsTrId("result.rematch"); onClicked: controller.RetryButton() }

        buttons: [
            IconButton { objectName: "title"; sprite: "icons/home"; text: qsTrId("result.title"); onClicked: controller.Title() },
            IconButton { objectName: "setup"; sprite: "icons/gear"; text: qsTrId("result.setUp"); onClicked: controller.SettingButton() },
            IconButton { id: save; objectName: "save"; sprite: "icons/save"; text: qsTrId("save.button"); onClicked: controller.UserKifuCheckButton() },
            IconButton { id: review; objectName: "review"; sprite: "icons/graph"; tint: Theme.pine; text: qsTrId("review.title"); onClicked: controller.KansousenMode() }
        ]
    }

    HintDialogs { id: hints; sale: hint.sale; onVideoWanted: controller.HintVideoShow() }
    KifuSaveDialogs { id: saving; game: controller }
    OnlineInvitation { id: invitation }
    RateQuestion { id: rating; game: controller }
    BoardSettings { id: settings }
}
