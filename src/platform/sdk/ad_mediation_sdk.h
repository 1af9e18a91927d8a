/*
 * Describes an ad service whose calls name an ad by its unit id and whose outcomes arrive later as
 * signals. Each format has one channel for all its ads, so a listener has to compare the unit id
 * to find its own.
 */
#pragma once

#include <QObject>

#include "platform/sdk/ad_types.h"
#include "platform/sdk/phone_service.h"

// The events of all ads of one format.
class AdChannel : public QObject {
    Q_OBJECT

signals:
    void loaded(const QString& unitId);
    void failedToLoad(const QString& unitId, int errorCode);
    void displayed(const QString& unitId);
    void failedToDisplay(const QString& unitId, int errorCode);
    void clicked(const QString& unitId);
    void hidden(const QString& unitId);
    void rewardReceived(const QString& unitId, const AdPrize& prize);
};

// The ad SDK that addresses every ad by its unit id.
class AdMediationSdk : public QObject, public PhoneService<AdMediationSdk> {
    Q_OBJECT

public:
    virtual void SetSdkKey(const QString& key) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void Load(AdFormat format, const QString& unitId) = 0;
    virtual bool IsReady(const QString& unitId) const = 0;
    virtual void Show(const QString& unitId) = 0;

    // Also loads it.
    virtual void CreateBanner(const QString& unitId, BannerPosition position) = 0;
    virtual void HideBanner(const QString& unitId) = 0;
    virtual void DestroyBanner(const QString& unitId) = 0;

    // Makes the channel on first use. A map never moves its entries, so the reference and the
    // connections made to it last as long as this object.
    AdChannel& Events(AdFormat format) { return channels[format]; }

signals:
    // Once a run.
    void initialized();

private:
    std::map<AdFormat, AdChannel> channels;
};
