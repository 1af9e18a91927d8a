#pragma once

#include "platform/sdk/mobile_ads_sdk.h"
#include "services/ads/ad_view_base.h"

// The views over the mobile-ads SDK. They never load again by themselves.
namespace BM::Ad {

class MobileAdsView : public AdViewBase {
protected:
    explicit MobileAdsView(const QJsonValue& settings) : _appId(AdId::From(settings["appId"])) {}

    // Exactly once, however often it is called.
    void Attach(const SdkAd& ad);
    void Detach(const SdkAd& ad) { ad.disconnect(this); }
    void HandleClosed();
    // The ad has failed or has been closed.
    virtual void Release() {}

    AdId _appId;
};

// A view that makes a new ad object for every load.
class OwnAdView : public MobileAdsView {
public:
    void LoadAd(const AdListeners& iAdEventArray) override;
    void ShowAd(const AdListeners& iAdEventArray) override;

protected:
    using MobileAdsView::MobileAdsView;
    virtual std::unique_ptr<SdkAd> CreateAd() const = 0;
    void Release() override { _ad.reset(); }

    std::unique_ptr<SdkAd> _ad;
};

class AdMobMediationBannerView : public OwnAdView {
public:
    explicit AdMobMediationBannerView(const QJsonValue& settings);

    void LoadAd(const AdListeners& iAdEventArray) override;
    // A banner on screen reports nothing further.
    void ShowAd(const AdListeners& iAdEventArray) override;
    void CloseAd(const AdListeners& iAdEventArray) override;
    void HideIfBanner() override;

private:
    std::unique_ptr<SdkAd> CreateAd() const override;

    BannerPosition adPosition;
};

class AdMobMediationInterstitialView : public OwnAdView {
public:
    explicit AdMobMediationInterstitialView(const QJsonValue& settings) : OwnAdView(settings) {}

private:
    std::unique_ptr<SdkAd> CreateAd() const override;
};

// Drives the one rewarded video that the SDK has.
class AdMobRewardBasedVideoView : public MobileAdsView {
public:
    explicit AdMobRewardBasedVideoView(const QJsonValue& settings);

    void LoadAd(const AdListeners& iAdEventArray) override;
    void ShowAd(const AdListeners& iAdEventArray) override;

private:
    QList<AdId> _testDeviceId;
};

}  // namespace BM::Ad
