import QtQuick
import Matsukaze

RankingManager {
    id: root

    list: rows
    ownPanel: own
    avatarOnlineVsProfileList: [first, second, third]
    onlineVsProfile: card
    profileDialog: profile
    loadObj: busy
    noneDataText: none
    serverErrorText: failure
    registerNameDialog: naming
    registerInputField: naming.field
    rankingItemOrigin: RankingRow { onTapped: root.ProfileOpenButton(generateId) }

    component Leader: OnlineVsProfile {
        id: leader
        property alias place: medal.place

        y: 750 - height
        width: 290
        height: 330
        active: false
        decorated: true
        avatarItem: stage.avatar

        AvatarStage { id: stage; width: leader.width; height: leader.height - 56 }
        Medal { id: medal; x: -10; y: -10; width: 70 }
        Caption { objectName: "name"; anchors.bottom: parent.bottom; width: leader.width; align: Text.AlignHCenter; text: leader.userNameText; bold: true; elide: true }
    }

    Screen { closesFirst: [naming, profile, gallery]; onEscaped: root.TitleButton() }
    ScreenHeader { title: qsTrId("ranking.title"); onBack: root.TitleButton() }
    Caption { objectName: "period"; y: 150; width: 1080; align: Text.AlignHCenter; active: !root.isGeneration; text: root.periodText; color: Theme.mist; fontSize: Theme.smallText }
    PushButton { objectName: "showGallery"; x: 890; y: 44; width: 130; sprite: "icons/kimono"; onClicked: gallery.Open() }
    TabRow { objectName: "tabs"; options: qsTrId("ranking.tabs").split("|"); value: root.rankingType; onChosen: index => root.RankingChange(index) }

    Leader { id: second; objectName: "second"; x: Theme.margin; place: root.rowPlaces[1] ?? 0 }
    Leader { id: first; objectName: "first"; x: 370; width: 340; height: 390; place: root.rowPlaces[0] ?? 0 }
    Leader { id: third; objectName: "third"; x: 730; place: root.rowPlaces[2] ?? 0 }
    ScrollList { id: rows; x: Theme.margin; y: 776; width: Theme.contentWidth; height: 920; spacing: 14 }

    ScrollList {
        objectName: "months"
        x: Theme.margin
        y: 350
        width: Theme.contentWidth
        height: root.height - y - 30
        active: root.isGeneration
        columns: 2

        Repeater {
            model: root.generations
            PushButton { objectName: "month" + index; width: 470; tint: Theme.paper; fontSize: Theme.bodyText; text: modelData.title + "   " + modelData.date; onClicked: root.RankingOpenButton(index) }
        }
    }
    ListNotice { id: none; objectName: "none"; y: 760; sprite: "icons/trophy"; text: qsTrId("ranking.none") }
    ListNotice { id: failure; objectName: "serverError"; y: 760; sprite: "icons/cloud"; text: qsTrId("records.serverError") }
    Spinner { id: busy; objectName: "busy"; anchors.centerIn: parent }

    Rectangle { x: Theme.margin; y: 1718; width: Theme.contentWidth; height: 3; visible: !root.isGeneration; color: Theme.trim }
    RankingRow { id: own; objectName: "own"; x: Theme.margin; y: 1750; width: 816; active: false; onTapped: root.ProfileOpenButton(generateId) }
    PushButton { objectName: "rename"; x: 890; y: 1750; width: 130; height: 120; active: !root.isGeneration; sprite: "icons/pencil"; tint: Theme.pine; onClicked: root.OpenNameDialog() }

    Dialog {
        id: profile
        objectName: "profileDialog"

        ProfileCard { id: card; width: parent.width; framed: false }
        buttons: PushButton { objectName: "close"; text: qsTrId("common.close"); onClicked: profile.Close() }
    }
    AvatarGallery { id: gallery }
    NameDialog { id: naming; onSubmitted: root.NameRegistration() }
}
