import QtQuick
import Matsukaze

// The player's card with the change of the rating. A tap anywhere raises `tapped`.
ResultMyPage {
    id: root

    // Why the page is shown, where the player cannot know.
    property alias note: note.text
    readonly property color blue: "#0122ff"
    signal tapped()

    objectName: "ratingPage"
    anchors.fill: parent
    z: 12
    active: false
    card: profile
    onRankChanged: rankPop.restart()

    ButtonView {
        objectName: "next"
        anchors.fill: parent
        onClicked: root.tapped()
        Rectangle { anchors.fill: parent; color: Theme.dimming }
    }
    Card {
        anchors.centerIn: parent
        width: Theme.contentWidth
        height: column.height + 2 * column.y

        Column {
            id: column
            x: 50
            y: 50
            width: parent.width - 2 * x
            spacing: 30

            Heading { width: parent.width; align: Text.AlignHCenter; text: qsTrId("online.ratingTitle"); color: Theme.ink; fontSize: 58 }
            Paragraph { id: note; active: text !== ""; fontSize: Theme.bodyText }
            ProfileCard { id: profile; width: parent.width; framed: false; rateLabel.color: root.atMaxRate ? root.blue : Theme.ink }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                height: 130
                spacing: 36
                Heading { objectName: "change"; height: parent.height; text: root.plusRateText; color: root.ratePlus ? root.blue : "#ff0101"; fontSize: 104 }
                Tag { objectName: "bonus"; anchors.verticalCenter: parent.verticalCenter; height: 72; active: text !== ""; text: root.plusRateAdjustText }
            }
            Paragraph { text: qsTrId("online.tapToGoOn"); color: Theme.softInk; fontSize: Theme.smallText }
        }
    }
    NumberAnimation { id: rankPop; targets: [profile.rankLabel, profile.customRank]; property: "scale"; from: 2.2; to: 1; duration: 500; easing.type: Easing.OutBack }
}
