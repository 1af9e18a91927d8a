import QtQuick
import Matsukaze

StageSelectManager {
    id: manager

    component PageButton: PushButton { y: 1750; width: 225 }
    component Star: ImageView { width: 52; height: 52; sprite: "icons/star"; color: Theme.gold }

    stageNodePrefab: StageButton {}
    scrollField: grid
    leftButton: earlier
    rightButton: later

    Screen {}
    ScreenHeader {
        title: qsTrId("title.stages")
        onBack: manager.Home()

        IconButton { objectName: "tutorial"; x: 840; y: 40; width: 180; height: 132; sprite: "icons/help"; text: qsTrId("stages.tutorial"); onClicked: manager.TutorialTumeshogi() }
    }

    Row {
        x: Theme.margin
        y: Theme.contentTop
        spacing: Theme.gap

        Repeater {
            model: [qsTrId("tsume.mateIn1"), qsTrId("tsume.mateIn3"), qsTrId("tsume.mateIn5"), qsTrId("tsume.mateIn7")]
            IconButton {
                objectName: "difficulty" + index
                width: 225
                enabled: index !== manager.difficulty
                tint: enabled ? Theme.plain : Theme.paper
                sprite: index <= manager.highestReleased ? "icons/star" : "icons/lock"
                text: modelData
                onClicked: manager.DifficultChange(index)
            }
        }
    }
    Row {
        x: Theme.margin + 8
        y: 382
        spacing: 12

        Heading { height: 52; text: manager.difficultNameText; fontSize: Theme.largeText }
        Star { scale: 0.7 }
        Caption { height: 52; text: manager.difficultNumText; color: Theme.mist }
    }
    Row {
        anchors { right: parent.right; rightMargin: Theme.margin + 8 }
        y: 382
        spacing: 12

        Star {}
        Heading { objectName: "stars"; height: 50; text: manager.starSum; color: Theme.gold }
    }

    ScrollList { id: grid; x: Theme.margin; y: 462; width: Theme.contentWidth; height: 1258; columns: 4 }
    Panel {
        objectName: "noStages"
        anchors.fill: grid
        active: !manager.hasStages

        Paragraph { anchors.centerIn: parent; width: 800; text: qsTrId("stages.none"); color: Theme.mist }
    }

    PageButton { id: earlier; objectName: "previousPage"; x: Theme.margin; sprite: "icons/left"; onClicked: manager.LeftButton() }
    Heading { objectName: "range"; x: 305; y: 1750; width: 470; height: Theme.buttonHeight; active: manager.hasStages; align: Text.AlignHCenter; text: manager.stageRangeText; fontSize: 46 }
    PageButton { id: later; objectName: "nextPage"; x: 795; sprite: "icons/right"; onClicked: manager.RightButton() }
}
