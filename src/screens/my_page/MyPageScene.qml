import QtQuick
import Matsukaze

MyPageManager {
    id: root

    userNameText: name
    userRankText: rank.label
    userRateText: rate
    userBattleWinCountText: games
    userWinParcentText: winShare
    userWinConsectiveText: streak
    playHistory: recent
    avatarItem: icon
    avatarItemChange: stage.avatar
    registerNameDialog: nameDialog
    registerInputField: nameDialog.field

    component Figure: Caption { width: 280; height: 70; color: Theme.ink; align: Text.AlignHCenter; bold: true }

    Screen { closesFirst: [nameDialog]; onEscaped: root.TitleButton() }
    ScreenHeader { title: qsTrId("title.myPage"); onBack: root.TitleButton() }

    Column {
        x: Theme.margin
        y: Theme.contentTop
        width: Theme.contentWidth
        spacing: 32

        Card {
            width: parent.width
            height: 560

            Rectangle { x: 44; y: 44; width: 200; height: 200; radius: 16; color: "#f0dfae"; border { width: 3; color: Theme.gold } }
            AvatarItem { id: icon; objectName: "icon"; x: 47; y: 47; width: 194; height: 194; portrait: true }
            Heading { id: name; objectName: "name"; x: 276; y: 48; width: 500; height: 100; color: Theme.ink; elide: true }
            Caption { anchors.fill: name; active: name.text === ""; text: qsTrId("myPage.noName"); color: Theme.softInk }
            PushButton { objectName: "rename"; x: 800; y: 44; width: 116; height: 110; sprite: "icons/pencil"; onClicked: root.OpenNameDialog() }
            Tag { id: rank; objectName: "rank"; x: 276; y: 168; width: 170; height: 72 }
            Heading { id: rate; objectName: "rate"; x: 474; y: 168; width: 440; height: 72; color: Theme.ink; fontSize: Theme.largeText }

            Column {
                x: 44
                y: 274
                width: parent.width - 88
                spacing: 14

                Divider {}
                Row {
                    spacing: 16
                    Figure { id: games; objectName: "games" }
                    Figure { id: winShare; objectName: "winShare" }
                    Figure { id: streak; objectName: "streak" }
                }
                Caption { text: qsTrId("myPage.recent"); color: Theme.softInk; fontSize: Theme.smallText; height: 30 }
                RecentResults { id: recent; objectName: "recent" }
            }
        }

        AvatarStage {
            id: stage
            width: parent.width
            height: 760
            IconButton { objectName: "random"; x: 786; y: 24; width: 150; sprite: "icons/dice"; text: qsTrId("avatar.random"); onClicked: root.AvatarRandomChangeButton() }
        }
        Grid {
            columns: 2
            spacing: Theme.gap
            PushButton { objectName: "toChange"; width: 470; tint: Theme.main; sprite: "icons/person"; text: qsTrId("avatar.change"); onClicked: root.AvatarChangeSceneButton() }
            PushButton { objectName: "toShop"; width: 470; tint: Theme.pine; sprite: "icons/kimono"; text: qsTrId("avatar.shop"); onClicked: root.AvatarShopSceneButton() }
        }
    }
    PushButton { objectName: "toRecords"; x: Theme.margin; y: 1742; width: Theme.contentWidth; sprite: "icons/chart"; text: qsTrId("title.records"); onClicked: root.RecordSceneButton() }

    NameDialog { id: nameDialog; onSubmitted: root.NameRegistration() }
}
