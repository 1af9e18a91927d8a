import QtQuick
import Matsukaze

Dialog {
    id: root

    signal bonusWanted()
    signal fortuneWanted()
    signal ratingChanged()

    objectName: "developer"
    title: qsTrId("developer.title")
    closesOnOutsideTap: true

    component Action: PushButton { width: 270; height: 110; fontSize: Theme.smallText }

    TitleDeveloperControls {
        id: controls
        width: parent.width
        height: grid.height
        cpuLevelDd1: black
        cpuLevelDd2: white
        josekiDd: opening
        onRatingChanged: root.ratingChanged()

        Flow {
            id: grid
            width: parent.width
            spacing: 15

            Action { objectName: "selfPlay"; text: controls.cpuText; tint: Theme.pine; onClicked: controls.CpuModeChange() }
            Dropdown { id: black; objectName: "black"; width: 270; onChosen: controls.CPUlevelChenge1() }
            Dropdown { id: white; objectName: "white"; width: 270; onChosen: controls.CPUlevelChenge2() }
            Dropdown { id: opening; width: 840; onChosen: controls.JosekiChange() }

            Action { sprite: "icons/minus"; onClicked: controls.RateChangeButton(-50) }
            Paragraph { objectName: "rate"; width: 270; height: 110; text: controls.rateChangeText; fontSize: Theme.bodyText }
            Action { objectName: "raiseRate"; sprite: "icons/plus"; onClicked: controls.RateChangeButton(50) }

            Action { objectName: "diamonds"; text: qsTrId("developer.diamonds"); onClicked: controls.DiamonDebugButton() }
            Action { text: qsTrId("developer.coins"); onClicked: controls.SakinDebugButton() }
            Action { text: qsTrId("bonus.title"); onClicked: { root.Close(); root.bonusWanted() } }
            Action { text: qsTrId("developer.allParts"); onClicked: controls.DebugAvatarAllBuy() }
            Action { text: qsTrId("developer.noParts"); onClicked: controls.DebugAvatarReset() }
            Action { text: qsTrId("developer.fortune"); onClicked: { controls.DebugLogin(); root.fortuneWanted() } }
            Action { text: qsTrId("developer.hintVideo"); onClicked: controls.DebugHintVideo() }
            Action { text: qsTrId("developer.daily"); onClicked: controls.DebugDailySaveReset() }
            Action { text: qsTrId("developer.event"); onClicked: controls.DebugEventReset() }
            Action { objectName: "overlay"; text: qsTrId("developer.overlay"); onClicked: controls.DebugTips() }
            Action { text: qsTrId("developer.engine"); onClicked: controls.DebugShogiEngineDelete() }
            Action { objectName: "mediation"; text: qsTrId("developer.mediation"); onClicked: controls.DebugMediationButton() }
            Action { objectName: "review"; text: qsTrId("developer.review"); onClicked: controls.Debug_Kansousen() }
            Action { objectName: "problems"; text: qsTrId("developer.problems"); onClicked: controls.TumeshogiSetUp() }
            Action { objectName: "games"; text: qsTrId("developer.games"); onClicked: controls.KifuPlaySetUpDevelopMode() }
        }
    }

    buttons: [
        PushButton { objectName: "close"; text: qsTrId("common.close"); onClicked: root.Close() },
        PushButton { objectName: "leave"; text: qsTrId("developer.leave"); tint: Theme.main; onClicked: controls.DebugChangeDebug() }
    ]
}
