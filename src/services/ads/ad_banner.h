#pragma once

#include "services/ads/ad_launcher.h"

// The banner spot, kept for the whole run. The game loads no banner; it only makes sure that none is on
// screen, once the ad SDK has started and after every change of scene.
class AdBanner : public BM::Ad::AdEventBase {
    Q_OBJECT
    SCENE_REF(BM::Ad::AdLauncher, adLauncher)

public:
    // Starts the mobile-ads SDK, which the views of that SDK rely on. Never throws.
    void InitializeAdMob();

    void Show() { adLauncher->ShowAd(); }
    void Close() { adLauncher->HideAd(); }

protected:
    void Step(float frameTime) override;
    void OnSceneLoaded(const QString& name) override;

private:
    int initCount = 0;
    float initTimer = 0;
    bool isBannerInitialized = false;
};
