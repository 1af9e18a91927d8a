#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "platform/sdk/phone_service.h"

class AnalyticsSdk : public PhoneService<AnalyticsSdk> {
public:
    static constexpr int kAvailable = 0;
    static constexpr char kUserPropertySignUpMethod[] = "sign_up_method";
    static constexpr char kEventLogin[] = "login";

    // Answers kAvailable, or the number of what is amiss.
    virtual void CheckDependencies(std::function<void(int status)> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const QString& name, const QString& value) = 0;
    virtual void SetUserId(const QString& id) = 0;
    virtual void LogEvent(const QString& name) = 0;
};

// The attribution SDK that the game sets up and that takes events by name.
class NamedAttributionSdk : public PhoneService<NamedAttributionSdk> {
public:
    using Values = QList<std::pair<QString, QString>>;

    virtual void SetDeveloperKey(const QString& key) = 0;
    virtual void SetAppId(const QString& id) = 0;
    virtual void Start(const QString& developerKey) = 0;
    virtual void SetCustomerUserId(const QString& id) = 0;
    virtual void SetCurrencyCode(const QString& code) = 0;
    virtual void SendEvent(const QString& name, const Values& values) = 0;
};

// The attribution SDK that starts by itself and takes events by token.
class TokenAttributionSdk : public PhoneService<TokenAttributionSdk> {
public:
    struct Event {
        QString token;
        std::optional<double> revenue = {};
        QString currency = {};
        QString transactionId = {};
    };

    virtual void SendEvent(const Event& event) = 0;
};

// What the phone knows of this installation.
class InstallationService : public PhoneService<InstallationService> {
public:
    // Empty when it cannot be read.
    virtual QString AdvertisingId() const = 0;
    // Answers "referrer,click time,begin time".
    virtual void GetReferrer(std::function<void(const QString& answer)> done) = 0;
};
