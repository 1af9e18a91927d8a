#include "platform/sdk/desktop_sign_in.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>

#include "platform/log.h"
#include "platform/sdk/desktop_support.h"
#include "platform/sdk/system_sheet.h"
#include "platform/stored_json.h"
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

bool IsUserId(const QString& id) {
    static const QRegularExpression kId(QString("^[0-9a-f]{%1}$").arg(kUserIdLength));
    return kId.match(id).hasMatch();
}

// The entries that a damaged file still holds: each name with an id whose text stands whole.
StoredJson::Json Salvaged(const QByteArray& bytes) {
    static const QRegularExpression kEntry(R"re(("(?:[^"\\]|\\.)*")\s*:\s*("(?:[^"\\]|\\.)*"))re");
    StoredJson::Json accounts = StoredJson::Json::object();
    const QString text = QString::fromUtf8(StoredJson::Mended(bytes));
    for (auto entries = kEntry.globalMatch(text); entries.hasNext();) {
        const QRegularExpressionMatch entry = entries.next();
        const auto name = StoredJson::Text(StoredJson::Parse(entry.captured(1)));
        const auto id = StoredJson::Text(StoredJson::Parse(entry.captured(2)));
        if (name && id && IsUserId(*id)) accounts[StoredJson::ToUtf8(*name)] = StoredJson::ToUtf8(*id);
    }
    return accounts;
}

// The accounts that the file holds. One that does not read is set aside for a person to look at, and what
// reads of it is kept.
StoredJson::Json ReadAccounts(const QString& path) {
    QFile file(path);
    if (!file.exists()) return StoredJson::Json::object();
    if (!file.open(QFile::ReadOnly))
        throw std::runtime_error(QString("cannot read %1: %2").arg(path, file.errorString()).toStdString());
    const QByteArray bytes = file.readAll();
    file.close();
    const StoredJson::Json accounts = StoredJson::Parse(bytes);
    if (accounts.is_object()) return accounts;
    const StoredJson::Json salvaged = Salvaged(bytes);
    QString aside = path + ".unreadable";
    for (int number = 2; QFile::exists(aside); ++number)
        aside = path + ".unreadable" + QString::number(number);
    if (!QFile::rename(path, aside))
        throw std::runtime_error(("cannot set aside the unreadable " + path).toStdString());
    Log::Error(QString("The accounts' ids in %1 do not read; the file was set aside as %2, and the ids of %3 "
                       "accounts were read from it")
                   .arg(path, aside)
                   .arg(salvaged.size()));
    return salvaged;
}

// The account's id, made at random when it is first signed in with. Throws when it cannot be kept.
QString AccountId(const QString& name) {
    const QString path = AccountsPath();
    if (!QDir().mkpath(QFileInfo(path).path()))
        throw std::runtime_error("cannot make the folder of " + path.toStdString());
    // Two games of this machine may sign in with a new account at once.
    QLockFile lock(path + ".lock");
    if (!lock.lock()) throw std::runtime_error("cannot lock " + path.toStdString());
    StoredJson::Json accounts = ReadAccounts(path);
    const std::string key = StoredJson::ToUtf8(name);
    const auto stored = accounts.find(key);
    const std::optional<QString> storedId =
        stored == accounts.end() ? std::nullopt : StoredJson::Text(*stored);
    if (storedId && IsUserId(*storedId)) return *storedId;
    if (stored != accounts.end()) {
        // The id itself is never logged: it finds the player's binding on the server.
        Log::Error(QString("The id of the account %1 in %2 is no id (%3), and a new one replaces it")
                       .arg(name, path,
                            storedId ? QString("%1 characters").arg(storedId->size())
                                     : QString::fromStdString(std::string(stored->type_name()))));
    }
    QString id;
    for (int i = 0; i < kUserIdLength; ++i)
        id += QString::number(QRandomGenerator::system()->bounded(16), 16);
    accounts[key] = StoredJson::ToUtf8(id);
    if (const auto fault = WholeFile::Replace(path, QByteArray::fromStdString(accounts.dump(4))))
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
