import QtQuick
import Matsukaze

// The three prompts that may follow a game. At most one of them opens.
RatePrompt {
    id: root

    required property GameController game

    anchors.fill: parent
    z: 10
    rateDialog: panel
    secondRateDialog: satisfaction

    RateOrLaterPanel { id: panel; prompt: root }
    SatisfactionQuestion { id: satisfaction; rateDialog: root }

    RateDialog2 { id: byWins; rateDialog: winPanel }
    RatePanel {
        id: winPanel
        objectName: "winRateDialog"
        prompt: byWins
        headline: byWins.message2Text
        buttons: PushButton { objectName: "close"; text: qsTrId("common.close"); onClicked: byWins.RateNegative() }
    }
    Connections {
        target: root.game
        function onGameReported(level, win, ratePromptShown) { byWins.Initialize(win, !ratePromptShown) }
    }
}
