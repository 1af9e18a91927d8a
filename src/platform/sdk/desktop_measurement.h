#pragma once

#include "platform/sdk/measurement_sdks.h"

// These stand-ins send nothing anywhere: they note each call in services/journal.log of the profile.
namespace Desktop {
QString JournalPath();
}

class DesktopAnalytics : public AnalyticsSdk {
public:
    void CheckDependencies(std::function<void(int status)> done) override;
    void SetCollectionEnabled(bool enabled) override;
    void SetUserProperty(const QString& name, const QString& value) override;
    void SetUserId(const QString& id) override;
    void LogEvent(const QString& name) override;
};

class DesktopNamedAttribution : public NamedAttributionSdk {
public:
    // The key stays out of the journal.
    void SetDeveloperKey(const QString&) override {}
    void SetAppId(const QString& id) override;
    void Start(const QString& developerKey) override;
    void SetCustomerUserId(const QString& id) override;
    void SetCurrencyCode(const QString& code) override;
    void SendEvent(const QString& name, const Values& values) override;
};

class DesktopTokenAttribution : public TokenAttributionSdk {
public:
    void SendEvent(const Event& event) override;
};

// Answers from the settings.
class DesktopInstallation : public InstallationService {
public:
    QString AdvertisingId() const override;
    void GetReferrer(std::function<void(const QString& answer)> done) override;
};
