#pragma once

#include <QMap>
#include <QObject>
#include <functional>

#include "platform/sdk/ad_types.h"
#include "platform/sdk/phone_service.h"

struct AdRequest {
    QString unitId;
    QStringList testDevices;
};

// One ad of the mobile-ads SDK. It may be destroyed from within its own events.
class SdkAd : public QObject {
    Q_OBJECT

public:
    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    // For banners.
    virtual void Hide() = 0;

signals:
    void loaded();
    void failedToLoad(int errorCode);
    void opening();
    void closed();
    void leavingApplication();
    void rewarded(const AdPrize& prize);
};

// The ad SDK that hands out an object for each ad.
class MobileAdsSdk : public PhoneService<MobileAdsSdk> {
public:
    enum class AdapterState { NotReady, Ready };
    using Adapters = QMap<QString, AdapterState>;

    virtual void Initialize(std::function<void(const Adapters&)> done) = 0;
    // For developers: shows the state of each mediation adapter.
    virtual void OpenMediationDebugger() = 0;
    // Pixels per device-independent unit.
    virtual float DeviceScale() const = 0;

    // `width` is in device-independent units.
    virtual std::unique_ptr<SdkAd> CreateAdaptiveBanner(int width, BannerPosition position) = 0;
    virtual std::unique_ptr<SdkAd> CreateInterstitial() = 0;
    // The whole app shares one.
    virtual SdkAd& RewardedVideo() = 0;
};
