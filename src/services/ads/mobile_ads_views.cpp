/*
 * Runs the banner, interstitial and rewarded video of the mobile-ads SDK. The first two make and
 * own a fresh ad object for each load, while the rewarded view works on an object that the SDK
 * keeps. Attach turns the object's signals into status changes and listener calls. A failure or a
 * close empties _ad in the owning views, and another ad then needs a new LoadAd.
 */
#include "services/ads/mobile_ads_views.h"

#include <QJsonArray>

#include "platform/device.h"
#include "platform/log.h"

namespace BM::Ad {

void MobileAdsView::Attach(const SdkAd& ad) {
    // The rewarded video is the same object at every load, so a second Attach would otherwise
    // double each report.
    Detach(ad);
    connect(&ad, &SdkAd::loaded, this, [this] {
        adStatus = Ad::AdStatus::Loaded;
        OnAdLoaded({QVariant()});
    });
    connect(&ad, &SdkAd::failedToLoad, this, [this](int errorCode) {
        Release();
        adStatus = Ad::AdStatus::FailedToLoad;
        OnAdFailedToLoad({errorCode});
    });
    connect(&ad, &SdkAd::opening, this, [this] { OnAdOpening({QVariant()}); });
    connect(&ad, &SdkAd::closed, this, &MobileAdsView::HandleClosed);
    connect(&ad, &SdkAd::leavingApplication, this, [this] { OnAdLeavingApplication({QVariant()}); });
    connect(&ad, &SdkAd::rewarded, this,
            [this](const AdPrize& prize) { OnAdRewarded({QVariant::fromValue(prize)}); });
}

void MobileAdsView::HandleClosed() {
    // Comes before the report: a listener that loads again from its callback must find _ad empty,
    // and its new ad must not be released here.
    Release();
    adStatus = Ad::AdStatus::None;
    OnAdClosed({QVariant()});
}

void OwnAdView::LoadAd(const AdListeners& iAdEventArray) {
    if (_ad) {
        // The close of the replaced ad is told to the new listeners, not to the earlier ones.
        iAdEventList = iAdEventArray;
        HandleClosed();
    }
    AdViewBase::LoadAd(iAdEventArray);
    _ad = CreateAd();
    Attach(*_ad);
    _ad->Load({_appId.Id(), {}});
}

void OwnAdView::ShowAd(const AdListeners& iAdEventArray) {
    if (!_ad) return;
    AdViewBase::ShowAd(iAdEventArray);
    _ad->Show();
}

AdMobMediationBannerView::AdMobMediationBannerView(const QJsonValue& settings)
    : OwnAdView(settings), adPosition(BannerPositionNamed(settings["adPosition"].toString())) {}

std::unique_ptr<SdkAd> AdMobMediationBannerView::CreateAd() const {
    MobileAdsSdk& sdk = MobileAdsSdk::Instance();
    const int safeWidth = Device::SafeArea().width();
    const int pixels = safeWidth > 0 ? safeWidth : Device::ScreenSize().width();
    // 1080 pixels at a scale of 2.625 make a width of 411, as the cast drops the fraction.
    const int width = static_cast<int>(pixels / sdk.DeviceScale());
    Log::Info("requesting width: " + QString::number(width));
    return sdk.CreateAdaptiveBanner(width, adPosition);
}

void AdMobMediationBannerView::LoadAd(const AdListeners& iAdEventArray) {
    OwnAdView::LoadAd(iAdEventArray);
    HideIfBanner();
}

void AdMobMediationBannerView::ShowAd(const AdListeners& iAdEventArray) {
    OwnAdView::ShowAd(iAdEventArray);
    // Later signals, a loaded one included, can then no longer move the status away from Show.
    if (_ad) Detach(*_ad);
}

void AdMobMediationBannerView::CloseAd(const AdListeners& iAdEventArray) {
    AdViewBase::CloseAd(iAdEventArray);
    // Frees the ad and sets None; its own close report finds the list already emptied, so
    // listeners hear one close.
    HandleClosed();
}

void AdMobMediationBannerView::HideIfBanner() {
    if (_ad) _ad->Hide();
}

std::unique_ptr<SdkAd> AdMobMediationInterstitialView::CreateAd() const {
    return MobileAdsSdk::Instance().CreateInterstitial();
}

AdMobRewardBasedVideoView::AdMobRewardBasedVideoView(const QJsonValue& settings) : MobileAdsView(settings) {
    for (const QJsonValue& device : settings["testDeviceId"].toArray())
        _testDeviceId.append(AdId::From(device));
}

void AdMobRewardBasedVideoView::LoadAd(const AdListeners& iAdEventArray) {
    AdViewBase::LoadAd(iAdEventArray);
    SdkAd& video = MobileAdsSdk::Instance().RewardedVideo();
    Attach(video);
    AdRequest request{_appId.Id(), {}};
    for (const AdId& device : _testDeviceId) {
        if (!device.Id().isEmpty()) request.testDevices.append(device.Id());
    }
    video.Load(request);
}

void AdMobRewardBasedVideoView::ShowAd(const AdListeners& iAdEventArray) {
    AdViewBase::ShowAd(iAdEventArray);
    MobileAdsSdk::Instance().RewardedVideo().Show();
}

}  // namespace BM::Ad
