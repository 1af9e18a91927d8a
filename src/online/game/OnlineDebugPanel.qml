import QtQuick
import Matsukaze

// The developer's controls. The engine's free help stands here, out of a player's reach.
DebugBar {
    id: root

    required property OnlineGameController game
    // The densho's light behind the board, and its prepared arrival, for the developer's look at them.
    required property SceneObject denshoLight
    required property SceneObject denshoArrival
    readonly property bool playMode: game.playMode

    DebugBar.Button { objectName: "win"; width: 90; text: qsTrId("gameDebug.win"); onClicked: root.game.DebugWinButton() }
    DebugBar.Button { objectName: "lose"; width: 90; text: qsTrId("gameDebug.lose"); onClicked: root.game.DebugLoseButton() }
    DebugBar.Button { objectName: "opponent"; active: !root.playMode; text: qsTrId("gameDebug.opponent"); onClicked: root.game.DebugAILevelChangeButton() }
    DebugBar.Button { objectName: "speed"; active: !root.playMode; text: qsTrId("gameDebug.speed"); onClicked: root.game.DebugSpeedChangeButton() }
    DebugBar.Button { objectName: "hint"; active: root.playMode; width: 110; text: qsTrId("game.hint"); onClicked: root.game.OnShowHint() }
    DebugBar.Button {
        objectName: "auto"
        active: root.playMode
        width: 230
        text: qsTrId("onlineDebug.auto") + (root.game.autoOnlineHint ? " ON" : " OFF")
        onClicked: root.game.autoOnlineHint = !root.game.autoOnlineHint
    }
    DebugBar.Button { objectName: "time"; active: root.playMode; width: 120; text: qsTrId("onlineDebug.time"); onClicked: root.game.clock.IncreaseTimeButton() }
    DebugBar.Button {
        objectName: "more"
        text: qsTrId("onlineDebug.more")
        onClicked: {
            statistics.ShowData()
            statistics.OnOff()
        }

        OnlinePlayData { id: statistics; obj: more }
        Dialog {
            id: more
            objectName: "statisticsDialog"
            parent: root.game

            // Each press adds the figures under those of the last.
            ScrollList {
                width: parent.width
                height: Math.min(contentHeight, 1000)
                Paragraph { objectName: "figures"; text: statistics.text; align: Text.AlignLeft; fontSize: 24 }
            }
            Row {
                spacing: 8
                DebugBar.Button { width: 200; text: qsTrId("onlineDebug.denshoOff"); onClicked: root.game.densho.DebugDenshouOff() }
                DebugBar.Button { width: 200; text: qsTrId("onlineDebug.unlock"); onClicked: root.game.disconnectWarning.DebugPenaltyUnlock() }
                DebugBar.Button { objectName: "reload"; width: 200; text: qsTrId("onlineDebug.reload"); onClicked: root.game.manager.DebugReloadButton() }
            }
            Row {
                spacing: 8
                DebugBar.Button { objectName: "ready"; width: 200; text: qsTrId("onlineDebug.ready"); onClicked: root.game.manager.ReadyButton() }
                DebugBar.Button { objectName: "leaveRoom"; width: 200; text: qsTrId("onlineDebug.leaveRoom"); onClicked: root.game.manager.CancelButton() }
                DebugBar.Button { objectName: "comeback"; width: 200; text: qsTrId("onlineDebug.comeback"); onClicked: root.game.manager.ComebackButton() }
            }
            Row {
                spacing: 8
                DebugBar.Button { objectName: "lightSwitch"; width: 200; text: qsTrId("onlineDebug.denshoLight"); onClicked: lightSwitch.ActiveChange() }
                DebugBar.Button { objectName: "arrival"; width: 200; text: qsTrId("onlineDebug.denshoEffect"); onClicked: { more.Close(); arrivalCopier.DebugCreate() } }
            }
            DebugDenUseingBG { id: lightSwitch; target: root.denshoLight }
            DebugDenshoEf {
                id: arrivalCopier
                place: root.denshoArrival
                effect: Component { DenshoEffect { objectName: "denshoEffectCopy" } }
            }

            buttons: PushButton { objectName: "close"; text: qsTrId("common.close"); onClicked: statistics.OnOff() }
        }
    }
}
