#include "services/ads/ad_views.h"

#include "platform/assets.h"
#include "services/ads/mediation_views.h"
#include "services/ads/mobile_ads_views.h"

namespace BM::Ad {
namespace {

using ViewsByName = std::map<QString, std::unique_ptr<AdViewBase>>;

template <typename View>
void Add(ViewsByName& views, const QString& name) {
    views[name] = std::make_unique<View>(Assets::Settings("Ad/Views").value(name));
    views[name]->setObjectName(name);
}

ViewsByName MakeViews() {
    ViewsByName views;
    Add<AdMobMediationBannerView>(views, "AdMobMediationBannerView");
    Add<AdMobMediationInterstitialView>(views, "AdMobMediationInterstitialView");
    Add<AdMobRewardBasedVideoView>(views, "AdMobRewardBasedVideoView");
    Add<MaxBannerView>(views, "MaxBannerView");
    Add<MaxInterstitialView>(views, "MaxInterstitialView");
    Add<MaxRewardedAdView>(views, "MaxRewardedAdView");
    return views;
}

// Made when a run first asks for a view, from that run's settings.
ViewsByName& Views() {
    static ViewsByName views;
    return views;
}

}  // namespace

void AdViews::Forget() {
    // Taken out before they are destroyed, so that nothing their ends do finds them.
    ViewsByName views = std::exchange(Views(), {});
}

AdViewBase* AdViews::Named(const QString& name) {
    ViewsByName& views = Views();
    if (views.empty()) views = MakeViews();
    const auto found = views.find(name);
    return found == views.end() ? nullptr : found->second.get();
}

QString AdViews::NameOf(const AdViewBase* view) { return view ? view->objectName() : QString(); }

}  // namespace BM::Ad
