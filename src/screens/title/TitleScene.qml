import QtQuick
import Matsukaze

TitleManager {
    id: manager

    gameEscapeDialog: quit
    tutorialDialog: tsume.tutorialDialog
    rankingButton: ranking
    updateContentsDialog: whatsNew
    tagLikeCoins: likes
    basicSettingManager: firstRun
    onOpened: shop.SetClearLoading(true, 0.5)

    component Mode: ModeButton { height: 156; fontSize: 46 }
    component Key: IconButton { width: (Theme.contentWidth - (keys.count - 1) * keys.spacing) / keys.count }

    Screen {}
    GeneralController {}
    ChackUidReturn {}

    Caption { objectName: "standing"; x: Theme.margin; y: 24; width: 420; height: 110; text: manager.standing }
    Purse {
        anchors { right: parent.right; rightMargin: Theme.margin }
        y: 44
        onDiamondsTapped: shop.Open()
        onCoinsTapped: coinExchange.Open()
    }
    GoogleAnalyticsScreen {}

    // Where the tips banner hides itself, the logo takes its room.
    Logo {
        x: Theme.margin
        anchors.verticalCenter: parent.top
        anchors.verticalCenterOffset: (130 + menu.y) / 2
        height: Math.min(menu.y - 160, 420)
    }

    Column {
        id: menu
        x: Theme.margin
        anchors { bottom: parent.bottom; bottomMargin: 36 }
        width: Theme.contentWidth
        spacing: 22

        Row {
            id: extras
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: eventPanel.eventShown ? 0 : 24

            RoundButton { objectName: "event"; active: eventPanel.eventShown; sprite: "icons/star"; text: qsTrId("event.title"); onClicked: eventPanel.dialog.Open() }
            RoundButton { objectName: "presents"; news: presentBox.newIcon; sprite: "icons/gift"; text: qsTrId("presents.title"); onClicked: presentBox.open() }
            RoundButton { objectName: "fortuneButton"; news: fortune.isDraw; sprite: "icons/slip"; text: qsTrId("fortune.title"); onClicked: fortune.dialog.Open() }
            RoundButton { objectName: "densho"; sprite: "icons/bolt"; text: qsTrId("densho.name"); onClicked: denshoStore.active = true }
            RoundButton { objectName: "calendar"; sprite: "icons/calendar"; text: qsTrId("daily.calendar"); onClicked: tsume.CalenderOpenButton() }
            RoundButton { objectName: "aids"; sprite: "icons/bulb"; text: qsTrId("title.aids"); onClicked: manager.MoveBeginnerSettingScene() }
        }

        ModeButton {
            objectName: "play"
            width: parent.width
            height: 184
            tint: Theme.main
            fontSize: Theme.titleText
            sprite: "piece/王"
            text: qsTrId("title.play")
            note: qsTrId("title.playNote")
            onClicked: manager.PracticeNormalTaikyoku()

            IconButton {
                objectName: "quick"
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                height: 132
                tint: Theme.paper
                sprite: "icons/play"
                text: qsTrId("quick.button")
                onClicked: quickStart.Open()
            }
        }

        ModeButton {
            objectName: "online"
            width: parent.width
            height: 184
            tint: Theme.pine
            fontSize: Theme.titleText
            sprite: "piece/竜/promoted"
            text: qsTrId("title.online")
            note: qsTrId("title.onlineNote")
            onClicked: onlineEntry.OnlineGameStartButton()
        }

        Grid {
            columns: 2
            columnSpacing: 30
            rowSpacing: menu.spacing

            Mode { objectName: "stages"; sprite: "piece/金"; text: qsTrId("title.stages"); note: qsTrId("title.stagesNote"); onClicked: tsume.StageSelectTutorial() }
            Mode { objectName: "daily"; sprite: "piece/銀"; text: qsTrId("title.daily"); note: tsume.dailyTsumeGuard ? qsTrId("daily.doneToday") : qsTrId("title.dailyNote"); interactable: tsume.dailyOpen; onClicked: tsume.DailyTsumeButton() }
            Mode { objectName: "random"; sprite: "piece/桂"; text: qsTrId("title.random"); note: qsTrId("title.randomNote"); onClicked: tsume.RandomModeButton() }

            Mode {
                objectName: "lessons"
                sprite: "piece/飛"
                text: qsTrId("title.lessons")
                note: qsTrId("title.lessonsNote")
                onClicked: manager.JosekiLearnSetUpButton()
            }
            Mode {
                objectName: "games"
                sprite: "piece/角"
                text: qsTrId("title.games")
                note: qsTrId("title.gamesNote")
                onClicked: manager.KifuPlay()

                ImageView { id: likeIcon; objectName: "likeIcon"; x: parent.width - 70; y: -14; width: 80; height: 80; active: false; sprite: "items/coin" }
            }
            Mode { objectName: "help"; sprite: "piece/歩"; text: qsTrId("title.help"); note: qsTrId("title.helpNote"); onClicked: manager.Help() }
        }

        Row {
            id: keys
            readonly property int count: ranking.active ? 5 : 4
            spacing: 15

            Key { objectName: "myPage"; sprite: "icons/person"; text: qsTrId("title.myPage"); onClicked: manager.MyPageButton() }
            Key { objectName: "avatarShop"; sprite: "icons/kimono"; text: qsTrId("title.avatarShop"); onClicked: manager.AvatarShopButton() }
            Key { objectName: "records"; sprite: "icons/chart"; text: qsTrId("title.records"); onClicked: manager.Record() }
            Key { id: ranking; objectName: "ranking"; sprite: "icons/trophy"; text: qsTrId("title.ranking"); onClicked: manager.OnlineRankingButton() }
            Key { objectName: "settings"; sprite: "icons/gear"; text: qsTrId("title.settings"); onClicked: manager.Setting() }
        }

        TipsBanner {}
    }

    TagLikeCoins {
        id: likes
        onlineTagLikeGetDialog: likeDialog
        onlineTagLikeGetNumText: likeCoins
        onlineTagLikeIconImage: likeIcon
    }
    MessageDialog {
        id: likeDialog
        objectName: "likeDialog"
        title: qsTrId("title.likesTitle")
        text: qsTrId("title.likesMessage")

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap
            ImageView { width: 120; height: 120; sprite: "items/coin" }
            Heading { id: likeCoins; objectName: "coins"; height: 120; color: Theme.ink; fontSize: 80 }
        }
    }

    TitleTsume { id: tsume; title: manager }
    CoinExchange { id: coinExchange }
    DiamondShop { id: shop }
    QuickStartDialog { id: quickStart }
    DebugObjSelf {
        anchors.fill: parent
        z: 10
        RoundButton { objectName: "developerButton"; x: 900; y: 140; sprite: "icons/menu"; text: qsTrId("developer.title"); onClicked: developer.Open() }
        DeveloperDialog {
            id: developer
            onBonusWanted: loginBonus.LoginBonusDebug()
            onFortuneWanted: fortune.KujiDebug()
            onRatingChanged: manager.ShowStanding()
        }
    }

    EventPanel { id: eventPanel }
    PresentBox { id: presentBox }
    Fortune { id: fortune }
    LoginBonus { id: loginBonus }
    Notice { id: notice }
    Connections { target: manager; function onLoginAnnounced() { notice.Initialize() } }
    TitleOnlineEntry {
        id: onlineEntry
        gate: onlineGate
        onMayPrompt: rating.CheckShortly()
        Connections { target: manager; function onOpened() { onlineEntry.OnTitleOpened() } }
    }
    OnlineGate { id: onlineGate; direct: true }
    ResumeResult { onRatingChanged: manager.ShowStanding() }
    DenshoStore { id: denshoStore; purchaseShopManager: shop }
    WhatsNew { id: whatsNew }
    FirstRunPages { id: firstRun }
    TitleRateQuestion { id: rating }
    UpdateOffer {}
    QuitQuestion { id: quit; z: 50; onAccepted: manager.GameEscalpe() }
}
