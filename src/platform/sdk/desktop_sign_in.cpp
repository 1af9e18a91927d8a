#include "platform/sdk/desktop_sign_in.h"

#include <QCryptographicHash>
#include <QJsonArray>

#include "platform/log.h"
#include "platform/sdk/desktop_support.h"
#include "platform/sdk/system_sheet.h"

namespace {

constexpr char kStateName[] = "sign-in";
constexpr QLatin1String kTokenPrefix("test-token:");
constexpr int kUserIdLength = 28;

AccountSignInSdk::Result SignedInAs(const QString& name) {
    return {PlatformAccount{kTokenPrefix + name.toUtf8().toHex()}, {}};
}

}  // namespace

void DesktopAccountSignIn::SignInSilently(Result::Callback done) {
    const QString name = Desktop::LoadState(kStateName)["account"].toString();
    const Result result = name.isEmpty() ? Result{{}, "no account has been picked"} : SignedInAs(name);
    Desktop::Later(std::bind_front(done, result));
}

void DesktopAccountSignIn::SignIn(Result::Callback done) {
    const QVariant accounts = Desktop::Setting("accounts").toArray().toVariantList();
    SystemSheet::Open("Test Accounts", {{"accounts", accounts}}, [done](const QString& name) {
        if (name.isEmpty()) return done({{}, "the account picker was closed", true});
        Log::Guarded("the account picker", [&] { Desktop::StoreState(kStateName, {{"account", name}}); });
        done(SignedInAs(name));
    });
}

void DesktopAuth::SignInWithCredential(const QString& idToken, Result::Callback done) {
    Result result{{}, "the credential was refused"};
    if (idToken.startsWith(kTokenPrefix) && Desktop::Setting("authAvailable").toBool()) {
        const QByteArray name = QByteArray::fromHex(idToken.mid(kTokenPrefix.size()).toLatin1());
        const QByteArray id = QCryptographicHash::hash(name, QCryptographicHash::Sha256).toHex();
        result = {AuthUser{id.left(kUserIdLength), QString::fromUtf8(name)}, {}};
    }
    Desktop::Later(std::bind_front(done, result));
}
