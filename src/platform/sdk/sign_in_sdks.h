#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "platform/sdk/phone_service.h"

// How an operation of the sign-in SDKs ended: with a value, or else cancelled or faulted.
template <typename Value>
struct SdkResult {
    using Callback = std::function<void(const SdkResult&)>;

    std::optional<Value> value;
    QString error;
    bool cancelled = false;
};

struct PlatformAccount {
    // A secret: never log it.
    QString idToken;
};

// Signs the player in to an account of the phone's platform.
class AccountSignInSdk : public PhoneService<AccountSignInSdk> {
public:
    struct Configuration {
        QString webClientId;
        bool requestIdToken = false;
    };
    using Result = SdkResult<PlatformAccount>;

    // Shows nothing, and fails unless the player has picked an account before.
    virtual void SignInSilently(Result::Callback done) = 0;
    virtual void SignIn(Result::Callback done) = 0;

    std::optional<Configuration> configuration;
};

struct AuthUser {
    QString userId, displayName;
};

// Exchanges a platform account's id token for the app's own user.
class AuthService : public PhoneService<AuthService> {
public:
    using Result = SdkResult<AuthUser>;

    virtual void SignInWithCredential(const QString& idToken, Result::Callback done) = 0;
    virtual void SignOut() = 0;
};
