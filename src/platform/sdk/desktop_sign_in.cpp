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

// The accounts that the file holds, and whether it read whole; of one that does not, the entries that still
// read. Reading changes no file, and so needs no room.
struct Accounts {
    StoredJson::Json entries = StoredJson::Json::object();
    bool whole = true;
};

Accounts ReadAccounts(const QString& path) {
    QFile file(path);
    if (!file.exists()) return {};
    if (!file.open(QFile::ReadOnly))
        throw std::runtime_error(QString("cannot read %1: %2").arg(path, file.errorString()).toStdString());
    const QByteArray bytes = file.readAll();
    if (StoredJson::Json accounts = StoredJson::Parse(bytes); accounts.is_object()) return {accounts};
    return {Salvaged(bytes), false};
}

// Sets the damaged file aside for a person to look at and writes what read of it in its place at once, so
// that the entries salvaged are kept also when no new account follows. Where that cannot be done the file
// stays as it was, and is salvaged again at its next reading.
bool SetAsideAndWriteBack(const QString& path, const Accounts& damaged) {
    QString aside = path + ".unreadable";
    for (int number = 2; QFile::exists(aside); ++number)
        aside = path + ".unreadable" + QString::number(number);
    if (!QFile::rename(path, aside)) {
        Log::Error(
            QString("The accounts' ids in %1 do not read, and the file cannot be set aside").arg(path));
        return false;
    }
    if (const auto fault = WholeFile::Replace(path, QByteArray::fromStdString(damaged.entries.dump(4)))) {
        const bool back = QFile::rename(aside, path);
        Log::Error(
            QString("The accounts' ids in %1 do not read, and what reads of them cannot be written (%2); %3")
                .arg(path, fault->reason,
                     back ? QString("the file stays as it was") : "the file stays set aside as " + aside));
        return false;
    }
    Log::Error(QString("The accounts' ids in %1 do not read; the file was set aside as %2, and the ids of %3 "
                       "accounts were read from it and written back")
                   .arg(path, aside)
                   .arg(damaged.entries.size()));
    return true;
}

std::optional<QString> IdOf(const Accounts& accounts, const std::string& key) {
    const auto stored = accounts.entries.find(key);
    if (stored == accounts.entries.end()) return std::nullopt;
    const std::optional<QString> id = StoredJson::Text(*stored);
    return id && IsUserId(*id) ? id : std::nullopt;
}

// The account's id, made at random when it is first signed in with. Throws when it cannot be kept.
QString AccountId(const QString& name) {
    const QString path = AccountsPath();
    const std::string key = StoredJson::ToUtf8(name);
    // A known account's id is only read: no lock, and no room.
    Accounts accounts = ReadAccounts(path);
    if (const auto known = IdOf(accounts, key); known && accounts.whole) return *known;
    if (!QDir().mkpath(QFileInfo(path).path()))
        throw std::runtime_error("cannot make the folder of " + path.toStdString());
    // Two games of this machine may sign in with a new account at once.
    QLockFile lock(path + ".lock");
    const bool locked = lock.lock();
    if (locked) accounts = ReadAccounts(path);
    if (!accounts.whole && locked) accounts.whole = SetAsideAndWriteBack(path, accounts);
    if (const auto known = IdOf(accounts, key)) return *known;
    if (!locked) throw std::runtime_error("cannot lock " + path.toStdString());
    if (!accounts.whole) throw std::runtime_error(("cannot mend the unreadable " + path).toStdString());
    if (const auto stored = accounts.entries.find(key); stored != accounts.entries.end()) {
        // The id itself is never logged: it finds the player's binding on the server.
        const std::optional<QString> storedId = StoredJson::Text(*stored);
        Log::Error(QString("The id of the account %1 in %2 is no id (%3), and a new one replaces it")
                       .arg(name, path,
                            storedId ? QString("%1 characters").arg(storedId->size())
                                     : QString::fromStdString(std::string(stored->type_name()))));
    }
    QString id;
    for (int i = 0; i < kUserIdLength; ++i)
        id += QString::number(QRandomGenerator::system()->bounded(16), 16);
    accounts.entries[key] = StoredJson::ToUtf8(id);
    if (const auto fault = WholeFile::Replace(path, QByteArray::fromStdString(accounts.entries.dump(4))))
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
