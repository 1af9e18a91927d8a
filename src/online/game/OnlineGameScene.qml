import QtQuick
import Matsukaze

OnlineGameController {
    id: controller

    objectName: "game"
    board: table
    settingDialog: settings.panel
    debugParent: debug
    promateDialog: promotion
    result: sheet
    touryouDialog: resign.dialog
    undoButton: undo
    waitingDialog: searching
    matchFoundDialog: found
    readyFilter: awaitingOpponent
    versusPanel: versus
    senteEffect: youMoveFirst
    ownCards: [versus.ownCard, sheet.ownCard]
    enemyCards: [versus.enemyCard, sheet.enemyCard, header, fullCard]
    enemyCardDialog: opponent
    clock: gauge
    greetings: talk
    densho: assist
    connectionNote: note
    resultSteps: steps
    eventJudge: draw
    kansouButton: sheet.reviewButton
    tagButton: sheet.tagButton
    retryDialog: awaitingRematch
    disconnectDialog: disconnected
    disconnectWarning: warning

    component Waiting: Spinner { anchors.horizontalCenter: parent.horizontalCenter }

    Screen { music: 1 }
    RewardedVideo { spot: AdReward.Game }
    AdInterstitial {}

    DenshoLight { id: denshoLight }
    GameTable { id: table; nearSeat.name: controller.playMode ? versus.ownCard.userNameText : qsTrId("board.player") }
    TurnGauge { id: gauge; active: controller.playMode }
    OpponentHeader { id: header; x: 690; y: 52; active: controller.playMode; thinking: gauge.running && !gauge.myTurn; onClicked: opponent.Open() }
    Row {
        objectName: "waitingHeader"
        x: Theme.margin
        y: 16
        spacing: 14
        visible: !controller.playMode && !debug.active

        Spinner { width: 48; height: 48 }
        Caption { height: 48; text: qsTrId("online.searchingFor").arg(controller.waitingTime); color: Theme.gold; fontSize: Theme.smallText }
    }
    ControlRow {
        id: controls

        UndoButton { id: undo; active: !controller.playMode; game: controller }
        DenshoButton { id: assist; active: controller.playMode; game: controller; clock: gauge; background: denshoLight.light }
        IconButton {
            objectName: "greet"
            active: controller.playMode
            interactable: controller.mayGreet
            sprite: "icons/speech"
            text: qsTrId("online.greet")
            onClicked: talk.offered = !talk.offered
        }
        SettingsButton { game: controller }
        ResignButton { id: resign; active: controller.playMode; game: controller }
        IconButton { objectName: "stopWaiting"; active: !controller.playMode; tint: Theme.main; sprite: "icons/home"; text: qsTrId("online.stopWaiting"); onClicked: controller.SettingButton() }
    }
    OnlineDebugPanel { id: debug; game: controller; denshoLight: denshoLight.light; denshoArrival: assist.useEffect }

    // Both stands are empty for as long as greetings are exchanged.
    Greetings {
        id: talk
        objectName: "talk"
        active: !afterGame
        gameBubbles: [ownBubble, enemyBubble]
        resultBubbles: [sheet.ownCard.bubble, sheet.enemyCard.bubble]

        SpeechBubble { id: enemyBubble; objectName: "enemyBubble"; x: 160; y: 266 }
        SpeechBubble { id: ownBubble; objectName: "ownBubble"; x: 160; y: 1478; tailUp: false }
        GreetingButtons { x: Theme.margin; y: 1466; visible: talk.offered; greetings: talk }
    }
    StartEffect { id: youMoveFirst; active: false; text: qsTrId("online.youMoveFirst") }
    // Slim, between the own stand and the buttons, where it hides only the own name and the move count: no piece
    // and nothing to tap. It holds two lines.
    PassingNote {
        id: note
        objectName: "connectionNote"
        padding: 18
        fontSize: Theme.smallText
        lineHeight: 1
        y: (table.y + table.height + controls.y - height) / 2
    }
    PromotionDialog { id: promotion }

    VersusPanel { id: versus }
    OnlineResultSheet { id: sheet; game: controller }
    ResultSteps { id: steps; rankPage: rating; sheet: controller.result; firstPicture: skip }
    ButtonView { id: skip; objectName: "skip"; anchors.fill: parent; z: 5; parent: sheet; active: false; silent: true; onClicked: steps.GameEndNextButton() }
    RatingPage { id: rating; onTapped: steps.GameEndNextButton() }

    MessageDialog { id: searching; objectName: "searching"; title: qsTrId("online.searching"); text: qsTrId("online.searchingText") }
    Dialog { id: awaitingOpponent; objectName: "readyFilter"; Waiting {} Paragraph { text: qsTrId("online.awaitingOpponent") } }
    Dialog {
        id: opponent
        objectName: "opponentCard"
        closesOnOutsideTap: true
        ProfileCard { id: fullCard; width: parent.width; framed: false }
        buttons: PushButton { objectName: "close"; text: qsTrId("common.close"); onClicked: opponent.Close() }
    }
    Dialog {
        id: awaitingRematch
        objectName: "rematchDialog"
        title: qsTrId("online.rematch")
        Waiting {}
        Paragraph { text: qsTrId("online.awaitingRematch") }
        buttons: PushButton { objectName: "leave"; text: qsTrId("online.leave"); onClicked: controller.SettingButton() }
    }
    MessageDialog {
        id: disconnected
        objectName: "disconnectDialog"
        // Once the game is settled, also how it ended, in the order of OnlineRating::Result.
        readonly property int settled: controller.settledResult
        title: [qsTrId("result.win"), qsTrId("result.loss"), qsTrId("online.drawn")][settled] ?? qsTrId("online.disconnected")
        text: qsTrId("online.disconnectedText") + (settled < 0 ? "" : "\n" + [qsTrId("online.settledWon"), qsTrId("online.settledLost"), qsTrId("online.settledDrawn"), qsTrId("online.settled")][settled])
        onAccepted: controller.SettingButton()
    }
    DisconnectWarning { id: warning; disconnectWarningDialog: warningDialog }
    MessageDialog { id: warningDialog; objectName: "warningDialog"; title: qsTrId("online.warning"); text: warning.disconnectWarningText }
    EventDraw { id: draw }
    OnlineGate {}
    BoardSettings { id: settings }
    Dialog { id: found; objectName: "matchFound"; z: 30; title: qsTrId("online.found"); Waiting {} Paragraph { text: qsTrId("online.foundText") } }
}
