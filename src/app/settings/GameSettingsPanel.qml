import QtQuick
import Matsukaze

// The settings that matter at the board, as rows for a paper card. By itself it is the board screens' panel;
// the settings screen hands its manager the further controls.
SettingManager {
    id: manager

    implicitWidth: parent.width
    implicitHeight: rows.height

    soundBGMTg: music
    soundKomaTg: effects
    movesMarkTg: marks
    goAbleMark: markStyle
    goAbleMarkCover: markCover
    moveSpeedToggles: speed
    outeLinePrintTg: checkLine
    situationGageTg: gauge
    notSleepTg: awake

    Column {
        id: rows
        width: parent.width

        SwitchRow { id: music; objectName: "music"; text: qsTrId("settings.music"); onToggled: manager.SoundBGMChenge() }
        SwitchRow { id: effects; objectName: "effects"; text: qsTrId("settings.effects"); onToggled: manager.SoundKomaChenge() }
        Divider {}
        SwitchRow { id: marks; objectName: "marks"; text: qsTrId("settings.marks"); onToggled: manager.MovesMarkChenge() }
        ChoiceRow {
            id: markStyle
            objectName: "markStyle"
            options: [qsTrId("settings.markStyle0"), qsTrId("settings.markStyle1"), qsTrId("settings.markStyle2")]
            opacity: markCover.active ? 0.35 : 1
            onChosen: manager.GoAbleMarkChenge()

            SceneObject { id: markCover; anchors.fill: parent; blocksTaps: true }
        }
        ChoiceRow {
            id: speed
            objectName: "speed"
            label: qsTrId("settings.speed")
            options: [qsTrId("settings.fast"), qsTrId("settings.slow")]
            onChosen: manager.MoveSpeedChenge()
        }
        SwitchRow { id: checkLine; objectName: "checkLine"; text: qsTrId("settings.checkLine"); onToggled: manager.OutePrintLineChenge() }
        SwitchRow { id: gauge; objectName: "gauge"; text: qsTrId("settings.gauge"); onToggled: manager.SituationGageChenge() }
        SwitchRow { id: awake; objectName: "awake"; text: qsTrId("settings.awake"); onToggled: manager.NotSleepChenge() }
    }
}
