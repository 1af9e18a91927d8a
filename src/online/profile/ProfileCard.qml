import QtQuick
import Matsukaze

// All that is known of a player, on paper.
OnlineVsProfile {
    id: root

    property alias rankLabel: rank
    property alias rateLabel: rate
    // Off inside a dialog, which is paper already.
    property bool framed: true
    readonly property int inset: framed ? 40 : 0

    width: Theme.contentWidth
    height: 520 + 2 * inset
    avatarItem: stage.avatar
    customRank: badge
    playHistory: results

    component Line: Caption { width: parent.width; color: Theme.ink }

    Card { anchors.fill: parent; active: root.framed }
    AvatarStage { id: stage; x: root.inset; y: root.inset; width: 340; height: 380 }
    RankBadge { id: badge; x: root.inset - 12; y: root.inset - 12 }
    Column {
        anchors { left: stage.right; leftMargin: 32; right: parent.right; rightMargin: root.inset; verticalCenter: stage.verticalCenter }
        spacing: 4

        Heading { objectName: "name"; width: parent.width; text: root.userNameText; color: Theme.ink; elide: true }
        Row {
            spacing: 24
            Heading { id: rank; objectName: "rank"; text: root.userRankText; color: Theme.main; fontSize: Theme.largeText }
            Heading { id: rate; objectName: "rate"; width: parent.parent.width - x; text: root.userRateText; color: Theme.ink; fontSize: Theme.largeText }
        }
        Rectangle { width: parent.width; height: 2; color: Theme.rule }
        Line { objectName: "games"; text: root.userBattleWinCountText }
        Line { objectName: "winShare"; text: root.userWinParcentText }
        Line { objectName: "streak"; text: root.userWinConsectiveText }
        Line { objectName: "tactics"; active: text !== ""; text: root.tacticsText; color: Theme.darkGold; elide: true }
    }
    RecentResults { id: results; objectName: "results"; x: root.inset; y: root.inset + 404; width: root.width - 2 * x }
}
