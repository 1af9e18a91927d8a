import QtQuick
import Matsukaze

AdMainSample {
    id: sample

    _adLauncher: launcher
    _image: wheel
    _log: events

    Screen { onEscaped: header.back() }
    ScreenHeader { id: header; title: qsTrId("simulated.ad"); onBack: sample.Back() }
    AdLauncher { id: launcher; _spot: AdReward.Game; _adViewList: ["AdMobRewardBasedVideoView", "MaxRewardedAdView"] }

    Row {
        x: Theme.margin
        y: Theme.contentTop
        spacing: Theme.gap

        PushButton { objectName: "load"; width: 260; text: qsTrId("adSample.load"); onClicked: sample.Load() }
        PushButton { objectName: "show"; width: 260; text: qsTrId("adSample.show"); tint: Theme.main; onClicked: sample.Show() }
        PushButton { objectName: "log"; width: 260; text: qsTrId("adSample.log"); onClicked: sample.SwitchActive(panel) }
        ImageView { id: wheel; width: 120; height: 120; sprite: "icons/spinner"; color: Theme.gold }
    }
    Panel {
        id: panel
        x: Theme.margin
        y: Theme.contentTop + 170
        width: Theme.contentWidth
        height: 1460

        ScrollList {
            anchors { fill: parent; margins: 30 }
            Caption { id: events; objectName: "events"; width: parent.width; wrap: true; fontSize: Theme.smallText }
        }
    }
}
