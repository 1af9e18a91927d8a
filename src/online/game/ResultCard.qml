import QtQuick
import Matsukaze

// One player after the game; two stand side by side on the result sheet.
OnlineVsProfile {
    id: root

    property alias bubble: bubble

    width: 470
    height: 560
    avatarItem: stage.avatar
    customRank: badge
    playHistory: results
    decorated: true

    component Line: Caption { x: 26; width: root.width - 2 * x; align: Text.AlignHCenter; color: Theme.ink }

    Card { anchors.fill: parent }
    AvatarStage { id: stage; x: 26; y: 26; width: root.width - 2 * x; height: 280 }
    RankBadge { id: badge; x: 36; y: 36 }
    Line { objectName: "name"; y: 310; text: root.userNameText; serif: true; bold: true; fontSize: Theme.largeText; elide: true }
    Line { objectName: "rate"; y: 372; text: root.userRateText; bold: true; color: Theme.main }
    Line { y: 424; text: root.userBattleWinCountText; fontSize: Theme.smallText }
    RecentResults { id: results; x: 26; y: 482; width: root.width - 2 * x }
    SpeechBubble { id: bubble; objectName: "bubble"; x: 10; y: -112; width: root.width - 2 * x; tailUp: false }
}
