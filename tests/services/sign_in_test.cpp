#include <QCryptographicHash>
#include <QStandardPaths>

#include "persistence/storage/save_data.h"
#include "persistence/webapi/social_api.h"
#include "platform/sdk/desktop_sign_in.h"
#include "platform/stored_json.h"
#include "platform/whole_file.h"
#include "services/device/social_manager.h"
#include "tests/support/player.h"
#include "tests/support/test_server.h"

namespace {

class SignIn : public LanguageTest {
protected:
    void Begin() {
        SocialManager::SignIn([this] { ++successes; }, [] { ADD_FAILURE(); });
    }
    void AwaitSuccess(int count) {
        player.WaitUntil([&] { return successes == count; });
    }

    Player player{{.locale = GetParam(), .scene = "services/ServicesStage.qml"}};
    int successes = 0;
};

}  // namespace

IN_EVERY_LANGUAGE(SignIn);

TEST_P(SignIn, AsksOnceAndKeepsTheAccountThroughALaterFailure) {
    Begin();
    player.WaitFor("testAccounts");
    player.Screenshot("accounts");
    player.Tap("testAccounts/cancel");
    AwaitSuccess(1);
    EXPECT_TRUE(player.Reads("Error Code : 15"));
    EXPECT_TRUE(player.log.Holds("spot:21"));
    EXPECT_FALSE(SocialManager::IsSignIn());

    Begin();
    player.Tap("testAccounts/Aoi");
    AwaitSuccess(2);
    const QString account = SocialManager::UserId();
    EXPECT_FALSE(account.isEmpty());

    Begin();
    AwaitSuccess(3);
    EXPECT_EQ(SocialManager::UserId(), account);

    TestProfile::WriteSettings("DesktopServices", {{"authAvailable", false}});
    Begin();
    AwaitSuccess(4);
    EXPECT_TRUE(player.log.Holds("spot:11"));
    EXPECT_EQ(SocialManager::UserId(), account);
    EXPECT_FALSE(player.log.Holds("test-token"));
}

// The account's id finds the player's binding on the server, and with it the user id: no log line shows it,
// neither the sign-in's nor the replies of the binding's calls.
TEST(SignInPrivacy, TheAccountsIdIsMaskedInTheLog) {
    TestServer server;
    Player player({.scene = "services/ServicesStage.qml"});
    int successes = 0;
    SocialManager::SignIn([&] { ++successes; }, [] { ADD_FAILURE(); });
    player.Tap("testAccounts/Aoi");
    player.WaitUntil([&] { return successes == 1; });
    const QString account = SocialManager::UserId();
    ASSERT_FALSE(account.isEmpty());
    EXPECT_TRUE(player.log.Holds("Success, UserId:***"));

    SaveData::GenerateId.Set("aoi");
    server.Sql().Run("INSERT OR IGNORE INTO users (generate_id) VALUES ('aoi')");
    ASSERT_TRUE(
        Await<UserSocialJson>(SocialApi::InsertUserSocial, account, SaveData::GenerateId.Get(), 1500));
    const auto binding = Await<UserSocialJson>(SocialApi::GetUserSocial, account);
    ASSERT_TRUE(binding && binding->userSocial);
    EXPECT_EQ(binding->userSocial->google, account);
    EXPECT_FALSE(player.log.Holds(account)) << player.log.lines.filter(account).join('\n').toStdString();
}

// The account's id is made at random and kept for this machine's user: another profile that signs in with the
// same account finds the same player, and the account's name tells nobody else its id.
TEST(SignInAccounts, AnAccountsIdIsRandomAndTheSameOnEveryProfileOfTheMachine) {
    QStringList ids;
    for (const char* account : {"Aoi", "Aoi", "Ren"}) {
        Player player({.scene = "services/ServicesStage.qml"});
        int successes = 0;
        SocialManager::SignIn([&] { ++successes; }, [] { ADD_FAILURE(); });
        player.Tap(QString("testAccounts/") + account);
        player.WaitUntil([&] { return successes == 1; });
        ids.append(SocialManager::UserId());
    }
    EXPECT_EQ(ids[0].size(), 28);
    EXPECT_EQ(ids[1], ids[0]);
    EXPECT_NE(ids[2], ids[0]);
    EXPECT_NE(ids[0], QCryptographicHash::hash("Aoi", QCryptographicHash::Sha256).toHex().left(28));
}

namespace {

// Signs in with `account` on a profile of its own, as another player of this machine does.
QString SignInOnANewProfile(const QString& account) {
    Player player({.scene = "services/ServicesStage.qml"});
    int successes = 0;
    SocialManager::SignIn([&] { ++successes; }, [] { ADD_FAILURE(); });
    player.Tap("testAccounts/" + account);
    player.WaitUntil([&] { return successes == 1; });
    return SocialManager::UserId();
}

QString AccountsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           "/matsukaze-shogi/desktop-accounts.json";
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

// The id that the machine's accounts give `account`, asked as the start of a game does, on a disk that may
// have no room.
std::optional<QString> IdOfTheAccount(const QString& account, bool fullDisk) {
    Player player({.scene = "services/ServicesStage.qml"});
    std::optional<AuthService::Result> answer;
    {
        std::optional<FullDisk> full;
        if (fullDisk) full.emplace();
        DesktopAuth().SignInWithCredential("test-token:" + account.toUtf8().toHex(),
                                           [&](const AuthService::Result& result) { answer = result; });
        player.WaitUntil([&] { return answer.has_value(); });
    }
    if (!answer->value) return std::nullopt;
    return answer->value->userId;
}

}  // namespace

// The machine's file of accounts is shared by all its profiles: a damaged byte in it must not cost the others
// their ids, which find their players on the server.
TEST(SignInAccounts, ADamagedFileKeepsEveryIdThatReadsAndSaysWhatIsSetAside) {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         "/matsukaze-shogi/desktop-accounts.json";
    const QDir folder = QFileInfo(path).dir();
    QFile::remove(path);
    const QString aoi = SignInOnANewProfile("Aoi"), ren = SignInOnANewProfile("Ren");
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    ASSERT_LT(whole.indexOf("Aoi"), whole.indexOf("Ren"));
    QByteArray damaged = whole;
    damaged[damaged.indexOf("Aoi") + 4] = ';';
    const struct {
        const char* what;
        QByteArray bytes;
        QStringList kept;
        bool setAside;
    } cases[]{
        {"cut short", whole.left(whole.indexOf(ren.toUtf8()) + 5), {"Aoi"}, true},
        {"a damaged byte", damaged, {"Ren"}, true},
        {"empty", "", {}, true},
        {"no object", "[\"Aoi\", \"" + aoi.toUtf8() + "\"]", {}, true},
        {"an id of the wrong length",
         "{\"Aoi\": \"abc\", \"Ren\": \"" + ren.toUtf8() + "\"}",
         {"Ren"},
         false},
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.what);
        for (const QString& aside : folder.entryList({"*.unreadable*"}))
            QFile::remove(folder.filePath(aside));
        ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Truncate));
        file.write(damage.bytes);
        file.close();
        const LogRecorder log;
        EXPECT_EQ(SignInOnANewProfile("Haru").size(), 28);
        EXPECT_EQ(log.errors.filter("was set aside").size(), damage.setAside ? 1 : 0)
            << log.errors.join('\n').toStdString();
        EXPECT_EQ(folder.entryList({"*.unreadable*"}).size(), damage.setAside ? 1 : 0);
        for (const auto& [name, id] : {std::pair{"Aoi", aoi}, std::pair{"Ren", ren}}) {
            if (damage.kept.contains(name)) {
                EXPECT_EQ(SignInOnANewProfile(name), id) << name;
            }
        }
    }
    // An id that is none is replaced, and the log says so without showing either.
    const LogRecorder log;
    const QString replaced = SignInOnANewProfile("Aoi");
    EXPECT_EQ(replaced.size(), 28);
    EXPECT_TRUE(log.Holds("The id of the account Aoi")) << log.errors.join('\n').toStdString();
    EXPECT_FALSE(log.Holds(replaced));
}

// A known account signs in on a disk without room: its id is only read.
TEST(SignInAccounts, AKnownAccountsIdIsReadOnAFullDisk) {
    // The machine's accounts outlive a test: "Sora" may have signed in earlier in this process.
    QFile::remove(AccountsPath());
    const QString aoi = SignInOnANewProfile("Aoi");
    const QByteArray stored = Contents(AccountsPath());
    EXPECT_EQ(IdOfTheAccount("Aoi", true), aoi);
    EXPECT_EQ(Contents(AccountsPath()), stored);
    EXPECT_FALSE(QFile::exists(AccountsPath() + ".lock"));
    // A new one cannot be kept there, and is no account.
    EXPECT_EQ(IdOfTheAccount("Sora", true), std::nullopt);
    EXPECT_EQ(Contents(AccountsPath()), stored);
}

// The account that signs in first after the file was damaged is among those that still read: what read is
// written back at once, and no id is lost at the next sign-in.
TEST(SignInAccounts, KnownAccountFirst) {
    QFile::remove(AccountsPath());
    const QString aoi = SignInOnANewProfile("Aoi"), ren = SignInOnANewProfile("Ren");
    const QByteArray whole = Contents(AccountsPath());
    ASSERT_TRUE(WholeFile::Replace(AccountsPath(), whole.left(whole.indexOf(ren.toUtf8()) + 5)) ==
                std::nullopt);
    const LogRecorder log;
    EXPECT_EQ(SignInOnANewProfile("Aoi"), aoi);
    EXPECT_EQ(log.errors.filter("was set aside").size(), 1) << log.errors.join('\n').toStdString();
    EXPECT_TRUE(StoredJson::Parse(Contents(AccountsPath())).is_object());
    EXPECT_EQ(SignInOnANewProfile("Aoi"), aoi);
    EXPECT_EQ(log.errors.filter("was set aside").size(), 1);
    const QDir folder = QFileInfo(AccountsPath()).dir();
    for (const QString& aside : folder.entryList({"*.unreadable*"})) QFile::remove(folder.filePath(aside));
}
