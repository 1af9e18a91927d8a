import QtQuick
import Matsukaze

// Lets a scene offer rewarded videos; it has no look of its own.
AdReward {
    id: root

    // One of AdReward.Spot.
    property int spot: AdReward.Game

    adLauncher: launcher

    AdLauncher {
        id: launcher
        _spot: root.spot
        _adViewList: ["AdMobRewardBasedVideoView", "MaxRewardedAdView"]
        _adEventList: [root]
    }
}
