/*
 * Ties an ad spot to the view drawn for it. Loading draws anew and keeps the result, while
 * showing, closing and hiding use the kept view and draw only if there is none. For a load the
 * launcher joins the view's listeners, so events come back here and are relayed.
 */
#include "services/ads/ad_launcher.h"

#include "services/ads/ad_manager.h"
#include "services/ads/ad_views.h"

namespace BM::Ad {

// The row's type is a position: type 1 takes the second name in _adViewList, and a position
// outside the list looks up an empty name.
AdViewBase* AdLauncher::DrawView() const {
    const std::optional<AdDto> row = AdManager::Instance().Judge(_spot);
    return row ? AdViews::Named(_adViewList.value(row->type)) : nullptr;
}

AdViewBase* AdLauncher::CurrenrtAdView() {
    if (!_adViewBase && AdManager::Instance().AdStatus() == AdStatus::Loaded) _adViewBase = DrawView();
    return _adViewBase;
}

bool AdLauncher::FailsWithoutTable() {
    if (AdManager::Instance().AdStatus() == AdStatus::Loaded) return false;
    OnAdFailedToLoad({});
    return true;
}

void AdLauncher::LoadAd(const AdListeners& iAdEventArray) {
    if (FailsWithoutTable()) return;
    if (AdViewBase* view = DrawView()) {
        _adViewBase = view;
        view->LoadAd(AdListeners{this} + iAdEventArray);
    }
}

void AdLauncher::ShowAd(const AdListeners& iAdEventArray) {
    if (!FailsWithoutTable() && CurrenrtAdView()) _adViewBase->ShowAd(iAdEventArray);
}

void AdLauncher::CloseAd(const AdListeners& iAdEventArray) {
    if (!FailsWithoutTable() && CurrenrtAdView()) _adViewBase->CloseAd(iAdEventArray);
}

void AdLauncher::HideAd() {
    if (CurrenrtAdView()) _adViewBase->HideIfBanner();
}

void AdLauncher::OnAdLoaded(const AdArgs& args) {
    if (_onEnableOpen) ShowAd();
    AdEventRelay::OnAdLoaded(args);
}

void AdLauncher::OnEnable() {
    if (!_onEnableOpen) return;
    // Read once before acting: a view that is still loading or already showing is left alone.
    const AdStatus status = CurrenrtAdView() ? _adViewBase->AdStatus() : AdStatus::None;
    if (status == AdStatus::None || status == AdStatus::FailedToLoad) LoadAd(iAdEventList);
    if (status == AdStatus::Loaded) ShowAd(iAdEventList);
}

void AdLauncher::OnDisable() {
    if (_onDisableClose) CloseAd();
}

}  // namespace BM::Ad

REGISTER_QML_TYPE(BM::Ad::AdLauncher)

#include "moc_ad_launcher.cpp"
