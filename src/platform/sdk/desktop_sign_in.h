#pragma once

#include "platform/sdk/sign_in_sdks.h"

// A picker of local test accounts. The profile remembers the one that was picked.
class DesktopAccountSignIn : public AccountSignInSdk {
public:
    void SignInSilently(Result::Callback done) override;
    void SignIn(Result::Callback done) override;
};

// The same account name is the same user on every profile of this machine's user, by an id made at random
// when it is first signed in with, which nobody can work out from the name.
class DesktopAuth : public AuthService {
public:
    void SignInWithCredential(const QString& idToken, Result::Callback done) override;
    // It holds no session.
    void SignOut() override {}
};
