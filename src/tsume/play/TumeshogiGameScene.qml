import QtQuick
import Matsukaze

TumeshogiGameController {
    id: controller

    objectName: "game"
    board: table
    settingDialog: settings.panel
    debugParent: debug
    promateDialog: promotion
    result: sheet
    checkmateDialog: answer
    checkmateText: answer.line
    answerThinkFilter: thinking
    answeredIcon: free
    noAnsweredIcon: priced
    answerExchangeDialog: exchange
    stageMode: stage
    randomMode: random
    dailyMode: daily
    tutorialMode: tutorial

    Screen { music: 1 }
    AdInterstitial {}

    ProblemHeader {
        title: controller.mode ? controller.mode.title : ""
        time: controller.mode ? controller.mode.timeText : ""
        onBack: random.active || daily.active ? giveUp.Open() : controller.StageSelect()
    }
    ShogiBoard {
        id: table
        x: Theme.margin
        y: 250
        playerSenteTextArray: [far.sideLabel, near.sideLabel]

        Seat { id: far; y: -80; width: 520; name: qsTrId("tsume.defender"); toMove: table.sideToMove === (table.turned ? 0 : 1) }
        Heading { objectName: "length"; anchors { right: parent.right; verticalCenter: far.verticalCenter } text: controller.teNumText; color: Theme.gold; fontSize: 46 }
        Seat { id: near; objectName: "nearSeat"; y: 1378; name: qsTrId("board.player"); toMove: table.sideToMove === (table.turned ? 1 : 0) }
        Caption {
            objectName: "progress"
            anchors { right: parent.right; verticalCenter: near.verticalCenter }
            text: random.active ? random.countText : controller.tsumeTurnText
            fontSize: Theme.largeText
        }
    }
    ControlRow {
        active: !tutorial.active

        IconButton { objectName: "retry"; sprite: "icons/refresh"; text: qsTrId("tsume.retry"); onClicked: controller.Reset() }
        SettingsButton { game: controller }
        IconButton {
            objectName: "answer"
            active: stage.active
            sprite: "icons/bulb"
            tint: Theme.pine
            text: qsTrId("tsume.answer")
            interactable: controller.answerable
            onClicked: controller.AnswerShowButton()

            ImageView { id: priced; objectName: "priced"; x: parent.width - 72; y: 16; width: 52; height: 52; sprite: "items/diamond" }
            ImageView { id: free; objectName: "free"; x: parent.width - 72; y: 16; width: 52; height: 52; sprite: "icons/check"; color: Theme.gold }
        }
        IconButton {
            objectName: "dailyAnswer"
            active: daily.active
            sprite: "icons/bulb"
            tint: Theme.pine
            text: qsTrId("tsume.answer") + (daily.answerWaitText === "" ? "" : " " + daily.answerWaitText)
            interactable: controller.answerable && daily.answerWaitText === ""
            onClicked: controller.AnswerShowDailyButton()
        }
    }
    DebugBar {
        id: debug
        y: 1626
        DebugBar.Button { objectName: "backTurn"; text: qsTrId("tsumeDebug.backTurn"); onClicked: controller.DebugBackTurn() }
        DebugBar.Button { objectName: "nextTurn"; text: qsTrId("tsumeDebug.nextTurn"); onClicked: controller.DebugNextTurn() }
        DebugBar.Button { objectName: "backStage"; text: qsTrId("tsumeDebug.backStage"); onClicked: controller.DebugBackStageButton() }
        DebugBar.Button { objectName: "nextStage"; text: qsTrId("tsumeDebug.nextStage"); onClicked: controller.DebugNextStageButton() }
        DebugBar.Button { objectName: "undo"; text: qsTrId("game.undo"); onClicked: controller.GetItem() }
    }

    StageMode { id: stage; active: false }
    TutorialGuide { id: tutorial; board: table }
    DailyOverlay { id: daily; onQuit: controller.StageSelect() }
    RandomOverlay { id: random; randomModeStartActiveObjectList: [table]; onRetried: controller.Reset(); onQuit: controller.StageSelect() }

    AnswerPlate { id: answer; onDismissed: controller.CloseCheckMateStringDialog() }
    SceneObject {
        id: thinking
        anchors.fill: parent
        z: 8
        active: false
        blocksTaps: true
        Spinner { anchors.centerIn: parent }
    }
    PromotionDialog { id: promotion }
    ResultSheet {
        id: sheet
        openHeight: stage.cleared ? 730 : 470
        risesByItself: stage.active

        ResultFigure { objectName: "time"; active: stage.cleared; label: qsTrId("tsume.time"); text: stage.timeText }
        ResultFigure { objectName: "best"; active: stage.cleared && stage.bestTimeText !== ""; label: qsTrId("tsume.best"); text: stage.bestTimeText }
        ResultFigure { objectName: "rate"; active: stage.active; label: qsTrId("tsume.rate"); text: stage.winRateText }

        buttons: [
            IconButton { objectName: "stages"; active: stage.active; sprite: "icons/menu"; text: qsTrId("tsume.stages"); onClicked: controller.StageSelect() },
            IconButton { objectName: "answer"; active: stage.active && controller.answerable; sprite: "icons/bulb"; text: qsTrId("tsume.answer"); onClicked: controller.AnswerShowButton() },
            IconButton { objectName: "again"; active: stage.active; sprite: "icons/refresh"; tint: stage.cleared ? Theme.plain : Theme.main; text: qsTrId("tsume.again"); onClicked: controller.Reset() },
            IconButton { objectName: "next"; active: stage.active; sprite: "icons/right"; tint: Theme.main; text: qsTrId("tsume.next"); interactable: stage.mayGoOn; onClicked: stage.NextStage() },
            IconButton { objectName: "quit"; active: random.active; sprite: "icons/home"; text: qsTrId("tsume.giveUp"); onClicked: giveUp.Open() },
            IconButton { objectName: "next"; active: random.active; sprite: "icons/right"; tint: Theme.main; text: qsTrId("tsume.next"); onClicked: random.RandomNext() }
        ]
    }

    AnswerExchange { id: exchange }
    ConfirmDialog {
        id: giveUp
        objectName: "giveUp"
        title: qsTrId("tsume.giveUp")
        text: qsTrId("tsume.giveUpQuestion")
        noText: qsTrId("game.playOn")
        onAccepted: controller.StageSelect()
    }
    BoardSettings { id: settings }
}
