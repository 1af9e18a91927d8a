#pragma once

#include "services/ads/ad_view_base.h"

namespace BM::Ad {

using AdEventRelay = AdRelay<AdEventBase>;

// One ad spot of a screen. For every load it asks the placement table which of its views serves, and it hands
// that view's events on to the spot's listeners.
class AdLauncher : public AdEventRelay {
    Q_OBJECT
    SCENE_VALUE(int, _spot, 0)
    // Loads when it appears, and shows as soon as an ad is loaded.
    SCENE_VALUE(bool, _onEnableOpen, false)
    SCENE_VALUE(bool, _onDisableClose, false)
    // Names of AdViews; a placement row's type is an index into this.
    SCENE_VALUE(QStringList, _adViewList, QStringList())
    SCENE_LIST(BM::Ad::AdEventBase, _adEventList)

public:
    // These three fail at once while there is no placement table. `iAdEventArray` holds extra listeners.
    void LoadAd(const AdListeners& iAdEventArray = {});
    void ShowAd(const AdListeners& iAdEventArray = {});
    void CloseAd(const AdListeners& iAdEventArray = {});
    void HideAd();

    // Draws a view when there is none yet; may still be none.
    AdViewBase* CurrenrtAdView();

    void OnAdLoaded(const AdArgs& args) override;

protected:
    void Awake() override { iAdEventList = {_adEventList.begin(), _adEventList.end()}; }
    void OnEnable() override;
    void OnDisable() override;

private:
    AdViewBase* DrawView() const;
    bool FailsWithoutTable();

    AdViewBase* _adViewBase = nullptr;
};

}  // namespace BM::Ad
