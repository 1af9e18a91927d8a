import QtQuick
import Matsukaze

AdBanner {
    id: root

    adLauncher: launcher

    AdLauncher {
        id: launcher
        _spot: 0
        _adViewList: ["AdMobMediationBannerView", "MaxBannerView"]
        _adEventList: [root]
    }
}
