/*
 * Implements both ad interfaces on top of one class, TestAd, which can be a banner, an
 * interstitial or a rewarded video. One implementation hands out ad objects directly, while the
 * other keeps them in a map by unit id and reports through channels.
 */
#pragma once

#include "platform/sdk/ad_mediation_sdk.h"
#include "platform/sdk/mobile_ads_sdk.h"
#include "platform/sdk/system_sheet.h"

// A card that says it is a test. A video earns its reward when it is closed after its countdown.
class TestAd : public SdkAd {
public:
    explicit TestAd(AdFormat format, BannerPosition position = BannerPosition::Bottom)
        : format(format), position(position) {}
    ~TestAd() override;

    void Load(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    bool IsReady() const { return ready; }

private:
    Routine Play();
    void Finish();

    AdFormat format;
    BannerPosition position;
    bool loading = false;
    bool ready = false;
    // Cleared when a video opens and set when its countdown ends; Finish reads it to decide on the
    // reward.
    bool watched = false;
    // Set while the ad is on screen, which makes a second Show do nothing. It turns null by itself
    // once the sheet is deleted.
    QPointer<SystemSheet> sheet;
};

class DesktopMobileAds : public MobileAdsSdk {
public:
    void Initialize(std::function<void(const Adapters&)> done) override;
    void OpenMediationDebugger() override;
    float DeviceScale() const override { return 1; }
    std::unique_ptr<SdkAd> CreateAdaptiveBanner(int, BannerPosition position) override {
        return std::make_unique<TestAd>(AdFormat::Banner, position);
    }
    std::unique_ptr<SdkAd> CreateInterstitial() override {
        return std::make_unique<TestAd>(AdFormat::Interstitial);
    }
    // One video shared by all callers, who must not delete it, whereas the banners and
    // interstitials above belong to whoever asked for them.
    SdkAd& RewardedVideo() override { return video; }

private:
    TestAd video{AdFormat::Rewarded};
};

class DesktopAdMediation : public AdMediationSdk {
public:
    void SetSdkKey(const QString& key) override { hasKey = !key.isEmpty(); }
    void InitializeSdk() override;
    bool IsInitialized() const override { return started; }

    void Load(AdFormat format, const QString& unitId) override { LoadAt(format, unitId, {}); }
    bool IsReady(const QString& unitId) const override;
    void Show(const QString& unitId) override;

    void CreateBanner(const QString& unitId, BannerPosition position) override {
        LoadAt(AdFormat::Banner, unitId, position);
    }
    void HideBanner(const QString& unitId) override;
    // Erasing runs the TestAd destructor, which also takes down a banner still on screen. An
    // unknown id is ignored.
    void DestroyBanner(const QString& unitId) override { ads.erase(unitId); }

private:
    void LoadAt(AdFormat format, const QString& unitId, BannerPosition position);

    bool hasKey = false;
    bool started = false;
    // Ads are built in place and never move, so the connections and pointers to them hold until
    // they are erased.
    std::map<QString, TestAd> ads;
};
