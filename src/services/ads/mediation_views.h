#pragma once

#include "platform/sdk/ad_mediation_sdk.h"
#include "services/ads/ad_view_base.h"

// The views over the ad-mediation SDK. The first load starts the SDK. They load again at once after every
// failure and after every full-screen ad, and take all events of their format as their own.
namespace BM::Ad {

class MediationView : public AdViewBase {
public:
    void LoadAd(const AdListeners& iAdEventArray) override;

protected:
    MediationView(AdFormat format, const QJsonValue& unitId) : format(format), _adId(AdId::From(unitId)) {}

    // Connects to the events that only this format has, or answers in its own way.
    virtual void Attach(const AdChannel& events) = 0;
    // Does nothing until the SDK is initialised.
    void Request();
    virtual void RequestFrom(AdMediationSdk& sdk) = 0;

    const AdFormat format;
    const AdId _adId;
};

class MaxBannerView : public MediationView {
public:
    explicit MaxBannerView(const QJsonValue& settings);

    void ShowAd(const AdListeners& iAdEventArray) override;
    void CloseAd(const AdListeners& iAdEventArray) override;
    void HideAd(const AdListeners& iAdEventArray) override;
    void HideIfBanner() override { HideAd({}); }

private:
    void Attach(const AdChannel& events) override;
    void RequestFrom(AdMediationSdk& sdk) override { sdk.CreateBanner(_adId.Id(), bannerPosition); }
    void IfInitialized(void (AdMediationSdk::*step)(const QString&)) const;

    BannerPosition bannerPosition;
};

class FullScreenMediationView : public MediationView {
public:
    // Nothing at all happens unless the ad is ready.
    void ShowAd(const AdListeners& iAdEventArray) override;

protected:
    using MediationView::MediationView;
    void Attach(const AdChannel& events) override;
    void RequestFrom(AdMediationSdk& sdk) override { sdk.Load(format, _adId.Id()); }
    virtual void HandleFailedToLoad(const QString& unitId, int errorCode);
};

class MaxInterstitialView : public FullScreenMediationView {
public:
    explicit MaxInterstitialView(const QJsonValue& settings)
        : FullScreenMediationView(AdFormat::Interstitial, settings["adId"]) {}

private:
    void Attach(const AdChannel& events) override;
    void HandleFailedToLoad(const QString& unitId, int errorCode) override;
};

class MaxRewardedAdView : public FullScreenMediationView {
public:
    explicit MaxRewardedAdView(const QJsonValue& settings)
        : FullScreenMediationView(AdFormat::Rewarded, settings["adId"]) {}

private:
    void Attach(const AdChannel& events) override;
};

}  // namespace BM::Ad
