/*
 * Drives the banner, interstitial and rewarded views over the one mediation SDK object. LoadAd
 * binds the view to the event channel of its format and either asks for an ad or starts the SDK,
 * whose initialized signal then makes the request. From there the channel's events move adStatus,
 * are relayed to the listeners and, after a failure, request again with no new call from outside.
 * Requesting, showing, hiding and destroying an ad first check that the SDK is initialised.
 */
#include "services/ads/mediation_views.h"

#include "platform/assets.h"
#include "platform/log.h"

namespace BM::Ad {

void MediationView::LoadAd(const AdListeners& iAdEventArray) {
    AdViewBase::LoadAd(iAdEventArray);
    AdMediationSdk& sdk = AdMediationSdk::Instance();
    const AdChannel& events = sdk.Events(format);
    // Drops the connections of an earlier load; without this a second load would report each event
    // twice.
    events.disconnect(this);
    connect(&events, &AdChannel::loaded, this, [this] {
        adStatus = Ad::AdStatus::Loaded;
        OnAdLoaded({});
    });
    Attach(events);
    if (sdk.IsInitialized()) return Request();

    // Connected before InitializeSdk, so the signal is not missed even if it comes during that
    // call.
    connect(&sdk, &AdMediationSdk::initialized, this, &MediationView::Request);
    sdk.SetSdkKey(Assets::Settings("Ad/Views")["mediationSdkKey"].toString());
    sdk.InitializeSdk();
}

void MediationView::Request() {
    if (AdMediationSdk::Instance().IsInitialized()) RequestFrom(AdMediationSdk::Instance());
}

MaxBannerView::MaxBannerView(const QJsonValue& settings)
    : MediationView(AdFormat::Banner, settings["appId"]),
      bannerPosition(BannerPositionNamed(settings["bannerPosition"].toString())) {}

void MaxBannerView::Attach(const AdChannel& events) {
    connect(&events, &AdChannel::failedToLoad, this, [this](const QString& unitId, int errorCode) {
        adStatus = Ad::AdStatus::FailedToLoad;
        OnAdFailedToLoad({unitId, errorCode});
        // The retry does not go through LoadAd: the listeners stay, and the status remains
        // FailedToLoad until a loaded event.
        Request();
    });
    connect(&events, &AdChannel::clicked, this, [this](const QString& unitId) { OnAdOpening({unitId}); });
}

void MaxBannerView::IfInitialized(void (AdMediationSdk::*step)(const QString&)) const {
    if (AdMediationSdk::Instance().IsInitialized()) (AdMediationSdk::Instance().*step)(_adId.Id());
}

void MaxBannerView::ShowAd(const AdListeners& iAdEventArray) {
    AdViewBase::ShowAd(iAdEventArray);
    IfInitialized(&AdMediationSdk::Show);
}

void MaxBannerView::CloseAd(const AdListeners& iAdEventArray) {
    // Reports the close and empties the list, so what the destroyed banner still sends reaches no
    // listener.
    AdViewBase::CloseAd(iAdEventArray);
    adStatus = Ad::AdStatus::None;
    IfInitialized(&AdMediationSdk::DestroyBanner);
}

void MaxBannerView::HideAd(const AdListeners& iAdEventArray) {
    AdViewBase::HideAd(iAdEventArray);
    adStatus = Ad::AdStatus::None;
    IfInitialized(&AdMediationSdk::HideBanner);
}

void FullScreenMediationView::ShowAd(const AdListeners& iAdEventArray) {
    AdMediationSdk& sdk = AdMediationSdk::Instance();
    // Leaves before the base call, so a refused show neither adds listeners nor sets the status to
    // Show.
    if (!sdk.IsInitialized() || !sdk.IsReady(_adId.Id())) return;
    AdViewBase::ShowAd(iAdEventArray);
    sdk.Show(_adId.Id());
}

void FullScreenMediationView::Attach(const AdChannel& events) {
    connect(&events, &AdChannel::failedToLoad, this, [this](const QString& unitId, int errorCode) {
        HandleFailedToLoad(unitId, errorCode);
        Request();
    });
    connect(&events, &AdChannel::failedToDisplay, this, [this] { Request(); });
}

void FullScreenMediationView::HandleFailedToLoad(const QString&, int) {
    adStatus = Ad::AdStatus::FailedToLoad;
    OnAdFailedToLoad({});
}

void MaxInterstitialView::Attach(const AdChannel& events) {
    FullScreenMediationView::Attach(events);
    connect(&events, &AdChannel::hidden, this, [this] {
        Request();
        OnAdClosed({});
    });
}

void MaxInterstitialView::HandleFailedToLoad(const QString& unitId, int errorCode) {
    FullScreenMediationView::HandleFailedToLoad(unitId, errorCode);
    Log::Info("FaildInterStitial:" + QString::number(errorCode) + "  " + unitId);
}

void MaxRewardedAdView::Attach(const AdChannel& events) {
    FullScreenMediationView::Attach(events);
    connect(&events, &AdChannel::displayed, this, [this](const QString& unitId) { OnAdOpening({unitId}); });
    connect(&events, &AdChannel::hidden, this, [this] {
        // Set before the listeners are told and the new request is made, as either may change the
        // status again.
        adStatus = Ad::AdStatus::None;
        OnAdClosed({});
        Request();
    });
    connect(&events, &AdChannel::rewardReceived, this, [this](const QString& unitId, const AdPrize& prize) {
        OnAdRewarded({unitId, QVariant::fromValue(prize)});
    });
}

}  // namespace BM::Ad
