#pragma once

#include <QJsonValue>

#include "services/ads/ad_event.h"

namespace BM::Ad {

// The identifiers of one ad unit or test device, by platform.
struct AdId {
    static AdId From(const QJsonValue& setting) {
        return {setting["android"].toString(), setting["iOS"].toString()};
    }
    const QString& Id() const { return android; }

    QString android, iOS;
};

// One ad unit of one network. A view lives for the whole run and is shared by all launchers that list it. It
// sets its status before it reports the event.
class AdViewBase : public QObject, public AdRelay<IAdEvent> {
public:
    // The given listeners replace the earlier ones.
    virtual void LoadAd(const AdListeners& iAdEventArray) {
        iAdEventList = iAdEventArray;
        adStatus = Ad::AdStatus::Loading;
    }
    virtual void ShowAd(const AdListeners& iAdEventArray) {
        iAdEventList += iAdEventArray;
        adStatus = Ad::AdStatus::Show;
    }
    // Tells the listeners of the close and forgets them.
    virtual void CloseAd(const AdListeners& iAdEventArray) {
        iAdEventList += iAdEventArray;
        OnAdClosed({});
        iAdEventList.clear();
    }
    virtual void HideAd(const AdListeners& iAdEventArray) { iAdEventList += iAdEventArray; }

    // Takes a banner off the screen; other views are left alone.
    virtual void HideIfBanner() {}

    Ad::AdStatus AdStatus() const { return adStatus; }

protected:
    Ad::AdStatus adStatus = Ad::AdStatus::None;
};

}  // namespace BM::Ad
