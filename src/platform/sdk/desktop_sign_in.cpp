#include "platform/sdk/desktop_sign_in.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStandardPaths>

#include "platform/log.h"
#include "platform/sdk/desktop_support.h"
#include "platform/sdk/system_sheet.h"
#include "platform/whole_file.h"

namespace {

constexpr char kStateName[] = "sign-in";
constexpr QLatin1String kTokenPrefix("test-token:");
constexpr int kUserIdLength = 28;

AccountSignInSdk::Result SignedInAs(const QString& name) {
    return {PlatformAccount{kTokenPrefix + name.toUtf8().toHex()}, {}};
}

// The ids of the accounts, by name, for every profile of this machine's user: what the account's service
// would keep on its own servers.
QString AccountsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           "/matsukaze-shogi/desktop-accounts.json";
}

// The account's id, made at random when it is first signed in with. Throws when it cannot be kept.
QString AccountId(const QString& name) {
    const QString path = AccountsPath();
    if (!QDir().mkpath(QFileInfo(path).path()))
        throw std::runtime_error("cannot make the folder of " + path.toStdString());
    // Two games of this machine may sign in with a new account at once.
    QLockFile lock(path + ".lock");
    if (!lock.lock()) throw std::runtime_error("cannot lock " + path.toStdString());
    QFile file(path);
    QJsonObject accounts =
        file.open(QFile::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    file.close();
    if (const QString id = accounts.value(name).toString(); id.size() == kUserIdLength) return id;
    QString id;
    for (int i = 0; i < kUserIdLength; ++i)
        id += QString::number(QRandomGenerator::system()->bounded(16), 16);
    accounts.insert(name, id);
    if (const auto fault = WholeFile::Replace(path, QJsonDocument(accounts).toJson()))
        throw std::runtime_error(QString("cannot write %1: %2").arg(path, fault->reason).toStdString());
    return id;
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
        const QString name =
            QString::fromUtf8(QByteArray::fromHex(idToken.mid(kTokenPrefix.size()).toLatin1()));
        Log::Guarded(
            "the account's id",
            [&] {
                result = {AuthUser{AccountId(name), name}, {}};
            },
            [&](const QString& error) {
                result = {{}, "the account's id could not be kept: " + error};
            });
    }
    Desktop::Later(std::bind_front(done, result));
}
