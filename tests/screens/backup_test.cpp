/*
 * Plays the backup screens as a user would, with a Player that taps and types against a
 * TestServer, and then checks the device's store, the server's database and the requests that were
 * sent. Ren's device holds 5 diamonds and Aoi's backup 300, so the number shows whose data is in
 * place. The tests cover registering and changing a backup, restoring one, uploading on pause and
 * losing a backup to another device. Many of them make the server refuse, hang or answer badly,
 * and expect the device to keep what it had. The last ones kill the process in the middle of a
 * restore and run the storage tool.
 */
#include <QDirIterator>

#include "app/l10n/language.h"
#include "persistence/storage/save_data.h"
#include "persistence/wire/refusals.h"
#include "screens/backup/backup_dialog.h"
#include "server/core/password_pace.h"
#include "takeover/used_takeover.h"
#include "tests/support/backups.h"
#include "tests/support/full_disk.h"
#include "tests/support/player.h"
#include "tests/support/victim.h"

using BM::TakeoverCustom;
using SaveData::Diamond;
using SaveData::GenerateId;

namespace {

// Aoi has a backup on the server; Ren's is the device that restores it.
constexpr char kAoisData[] = R"({"GenerateId":"aoi","Diamond":300,"LanguageKey":1})";

struct BackupTestServer : TestServer {
    BackupTestServer() {
        AddUser("aoi");
        AddUser("ren");
    }
    // Reads the row straight from the database, so what a test sees does not depend on the
    // requests it is testing.
    QString Data() { return Sql().Value("SELECT data FROM backups WHERE name = 'aoi1'").toString(); }
};

Player::Options Ren(const QString& locale = "ja_JP", const QString& folder = {}) {
    return {.locale = locale, .scene = "Setting", .profileFolder = folder, .prepare = [] {
                GenerateId.Set("ren");
                Diamond.Set(5);
            }};
}

// Makes this device the owner of a backup without going through the registration screen. The
// server's copy holds Aoi's 300 diamonds, so a later upload from this device shows as a change to
// 5.
void HoldBackup(const QString& name) {
    TakeoverCustom::Uid.Set(InsertBackup(name, kAoisData));
    TakeoverCustom::Name.Set(name);
}

void Enter(Player& player, const QString& field, const QString& text) {
    player.Type(field, text);
    // The pause gives the field's checks time to finish, including those that ask the server, so
    // that the cover over the button is up to date when the caller looks.
    player.Wait(0.2);
}

// Opens the registration of a new backup and fills it in.
void OpenRegistration(Player& player, const QString& name, const QString& password) {
    player.Tap("backup");
    player.Tap("backupMenu/save");
    Enter(player, "register/id", name);
    Enter(player, "register/password", password);
}

// Returns as soon as the button is tapped. The caller waits for backupDone or backupFailed,
// depending on what it has made the server do.
void RegisterBackup(Player& player, const QString& name) {
    OpenRegistration(player, name, "secret12");
    player.Tap("register/send");
}

void Restore(Player& player, const QString& name, const QString& password = "secret12") {
    // After a failed restore the menu is still open, so a test can call this several times in a
    // row. It does not wait for the outcome: restored or restoreFailed is left to the caller.
    if (!player.Sees("backupMenu")) player.Tap("backup");
    player.Tap("backupMenu/restore");
    player.Type("restoreForm/id", name);
    player.Type("restoreForm/password", password);
    player.Tap("restoreForm/send");
}

// Looks for the secret as these exact bytes in the files of the folder and its subfolders. A file
// that cannot be opened is passed over.
bool AnyFileHolds(const QString& folder, const QByteArray& secret) {
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        if (file.open(QFile::ReadOnly) && file.readAll().contains(secret)) return true;
    }
    return false;
}

// Wrong guesses from this device's address, the last of which wait their turn, so that the server refuses
// more checks from it for a while. It ends once all have been answered.
class BusyAddress {
public:
    explicit BusyAddress(TestServer& server) : server(server) {
        // However slowly the test goes on, none of the waiting checks ends before it does.
        server.HoldPaceWaits();
        // The free failures go one at a time, each answered before the next is sent, so that all
        // of them have been counted when the waiting ones follow.
        for (int failure = 0; failure < Server::PasswordPace::kFreeFailures; ++failure) {
            Guess();
            EXPECT_TRUE(TestClock::AwaitInRealTime([&] { return *answers == failure + 1; }, 10));
        }
        // These answers are held back, so nothing is awaited here; together they fill the queue,
        // and the next check from this address is refused.
        for (int waiting = 0; waiting < Server::PasswordPace::kMostWaiting; ++waiting) Guess();
    }
    ~BusyAddress() {
        // The held checks must be let go before the wait, or their answers would never come. The
        // object uses the server until the end and so has to be declared after it.
        server.ReleasePaceWaits();
        const int all = Server::PasswordPace::kFreeFailures + Server::PasswordPace::kMostWaiting;
        EXPECT_TRUE(TestClock::AwaitInRealTime([&] { return *answers == all; }, 20));
    }

private:
    void Guess() {
        // Goes to the game's handlers directly, without a connection, and names the local host as
        // sender. That is also the address of the player's device, which is why the device is
        // refused along with these guesses.
        server.Game().Serve(
            {"Takeover/LoadFromNameAndPassword",
             {{"generateId", ""}, {"name", "aoi1"}, {"password", "hunter2"}, {"savedata_ver", "1"}},
             [answers = answers](int, const QByteArray&) { ++*answers; },
             QHostAddress::LocalHost});
    }

    TestServer& server;
    // Shared with the reply callbacks, which hold a copy of the pointer, so the counter lives as
    // long as a callback that may still add to it.
    std::shared_ptr<int> answers = std::make_shared<int>(0);
};

using BackupLook = LanguageTest;
// The language under test reaches the device as the locale that each test passes to Ren through
// GetParam().
IN_EVERY_LANGUAGE(BackupLook);

TEST_P(BackupLook, RegistersAndChangesTheIdAndThePassword) {
    BackupTestServer server;
    Player player(Ren(GetParam()));
    InsertBackup("aoi1", kAoisData);
    player.Tap("backup");
    player.Screenshot("backup");
    player.Tap("backupMenu/save");
    Enter(player, "register/id", "ren");
    // The form turns this ID down by itself: no request to check the name has gone out.
    EXPECT_TRUE(server.Forms("Takeover/CheckName").isEmpty());
    Enter(player, "register/id", "aoi1");
    Enter(player, "register/password", "first123");
    player.Screenshot("register");
    // The password is acceptable, but the ID aoi1 is already taken, and one field that fails is
    // enough to keep the button covered.
    EXPECT_TRUE(player.Sees("register/cover"));
    Enter(player, "register/id", "ren1");
    player.Tap("register/send");
    player.Tap("backupDone/ok");

    player.Tap("backupMenu/save");
    player.Screenshot("change");
    player.Tap("changeMenu/id");
    Enter(player, "changeId/id", "ren2");
    Enter(player, "changeId/password", "wrong123");
    player.Screenshot("changeId");
    EXPECT_TRUE(player.Sees("changeId/cover"));
    Enter(player, "changeId/password", "first123");
    player.Tap("changeId/send");
    player.WaitFor("backupDone");
    player.Screenshot("backupDone");
    player.Tap("backupDone/ok");
    // The device stores the new name once the server has accepted the change, without a new
    // registration.
    EXPECT_EQ(TakeoverCustom::Name.Get(), "ren2");

    player.Tap("backupMenu/save");
    player.Tap("changeMenu/password");
    Enter(player, "changePassword/password", "first123");
    Enter(player, "changePassword/newPassword", "abc");
    EXPECT_TRUE(player.Sees("changePassword/cover"));
    Enter(player, "changePassword/newPassword", "second12");
    player.Screenshot("changePassword");
    player.Tap("changePassword/send");
    player.Tap("backupDone/ok");
    // The old password must stop working the moment the new one is set. The data under the new one
    // has 5 diamonds, the state that the registration sent.
    EXPECT_FALSE(TransferBackup("ren2", "first123"));
    EXPECT_TRUE(TransferBackup("ren2", "second12")->takeover->data.contains(R"("Diamond":5,)"));

    // Without the flush a password could still be waiting in memory, and the search through the
    // profile's files would miss it.
    ASSERT_TRUE(Preferences::Flush());
    const QString serverFolder = QFileInfo(server.Sql().Rows("PRAGMA database_list")[0][2].toString()).path();
    for (const char* password : {"first123", "second12"}) {
        EXPECT_FALSE(player.log.Holds(password) || AnyFileHolds(Profile::Folder(), password) ||
                     AnyFileHolds(serverFolder, password));
    }
    // The uid is looked for in the log alone, because the profile has to store it: the device
    // needs it to reach its backup.
    EXPECT_FALSE(player.log.Holds(TakeoverCustom::Uid.Get()));
}

// The server has made the backup, but the device cannot store its uid: the screen says so and why, and the
// next change that the device can store keeps it.
TEST_P(BackupLook, ABackupThatTheDeviceCannotKeepSaysWhyAndIsKeptOnceThereIsRoom) {
    BackupTestServer server;
    Player player(Ren(GetParam()));
    OpenRegistration(player, "ren1", "first123");
    AnswerOntoAFullDisk(player, server, "Takeover/InsertData", "register/send", "backupNotStored");
    EXPECT_FALSE(player.Sees("backupDone"));
    player.Screenshot("backupNotStored");
    player.Tap("backupNotStored/ok");
    // The backup is made: the menu offers to change it, under its ID.
    player.Tap("backupMenu/save");
    player.WaitFor("changeMenu");
    EXPECT_TRUE(player.Reads(Localization::GetText("backup.currentId").arg("ren1")));
    player.Tap("changeMenu/close");

    // The uid is known in memory although the disk did not take it, which is what lets the menu
    // above offer the change.
    const QString uid = TakeoverCustom::Uid.Get();
    ASSERT_FALSE(uid.isEmpty());
    // Changing an unrelated value causes the next write, and that write has to carry the uid
    // along.
    Diamond.Set(6);
    EXPECT_TRUE(TestClock::AwaitInRealTime(
        [&] { return !Preferences::WriteFault() && AnyFileHolds(Profile::Folder(), uid.toUtf8()); }));
}

TEST_P(BackupLook, ARestoreReplacesTheStoreAndTheOldDeviceLosesTheBackup) {
    BackupTestServer server;
    Player player(Ren(GetParam()));
    const QString aoisUid = InsertBackup("aoi1", kAoisData);
    // An exported file and a saved game stand for the two kinds of data: the restore clears the
    // saved game with the rest of the store but leaves the file alone.
    QFile exported(Profile::DataFolder() + "/game.kif");
    ASSERT_TRUE(exported.open(QFile::WriteOnly));
    SaveData::UserKifuRecord(1, "a saved game");
    Restore(player, "nobody");
    player.Screenshot("restore");
    player.PressBack();

    // With this report refused the restore must succeed all the same. The server then goes on
    // accepting the uid of Aoi's device, and stops only after the title scene, as the two checks
    // of aoisUid show.
    server.Refuse("TakeOverUser/InsertTakeOverUser");
    Restore(player, "aoi1");
    player.WaitFor("restored");
    player.Screenshot("restored");
    EXPECT_EQ(GenerateId.Get(), "aoi");
    EXPECT_EQ(Diamond.Get(), 300);
    // LanguageKey 1 in the backup wins over the locale that the device was started with.
    EXPECT_EQ(Language::NowLanguage, Language::English);
    EXPECT_EQ(SaveData::GenerateIdHistory.Get(), "ren_0,");
    EXPECT_EQ(SaveData::UserKifuLoad(1), "");
    EXPECT_TRUE(exported.exists());
    // Before the store is replaced, the server receives the old one. Ren's 5 diamonds therefore
    // still exist there, under Ren's ID.
    EXPECT_EQ(server.Sql().Value("SELECT data ->> 'Diamond' FROM replaced_saves WHERE generate_id = 'ren'"),
              5);
    EXPECT_TRUE(ServerKnowsUid(aoisUid));

    player.Tap("restored/ok");
    player.WaitForScene("Title");
    EXPECT_FALSE(ServerKnowsUid(aoisUid));
    EXPECT_FALSE(player.log.Holds(TakeoverCustom::Uid.Get()));
}

// A backup made by a device that had no user id would take this device's.
TEST_P(BackupLook, ARestoreOfABackupWithoutAUserSaysSoAndChangesNothing) {
    BackupTestServer server;
    Player player(Ren(GetParam()));
    InsertBackup("anon1", R"({"GenerateId":"","Diamond":300})");
    Restore(player, "anon1");
    const Trilingual noUser{"ユーザーIDがない", "holds no user ID", "没有用户ID"};
    // The three texts are fragments of the message, one for each language, and Now() picks the one
    // that the screen is using.
    player.WaitUntil([&] { return player.Reads(noUser.Now()); });
    player.Screenshot("restoreNoUser");
    // Comparing both values as one list shows the whole state in a single failure message. The
    // empty uid means that the device has not taken over the backup.
    EXPECT_EQ(QStringList({GenerateId.Get(), TakeoverCustom::Uid.Get()}), QStringList({"ren", ""}));
    EXPECT_EQ(Diamond.Get(), 5);
    EXPECT_TRUE(server.Forms("Takeover/SaveBeforeTakeOver").isEmpty()) << "nothing was put aside";
}

TEST_P(BackupLook, ARestoreThatTheServerRefusesForAWhileSaysSoAndChangesNothing) {
    BackupTestServer server;
    Player player(Ren(GetParam()));
    InsertBackup("aoi1", kAoisData);
    // Declared last, so that it is destroyed first, while the server it refers to still exists.
    // From here until the end of the test password checks from this device are refused.
    const BusyAddress busyAddress(server);
    Restore(player, "aoi1");
    player.WaitFor("restoreFailed");
    const Trilingual busy{"混み合って", "The server is busy", "服务器繁忙"};
    EXPECT_TRUE(player.Reads(busy.Now()));
    player.Screenshot("restoreBusy");
    player.Tap("restoreFailed/ok");
    EXPECT_EQ(QStringList({GenerateId.Get(), TakeoverCustom::Uid.Get()}), QStringList({"ren", ""}));
    EXPECT_EQ(Diamond.Get(), 5);
    // Another failure blames the ID, the password or the connection again.
    server.Refuse("Takeover/LoadFromNameAndPassword");
    Restore(player, "aoi1");
    player.WaitFor("restoreFailed");
    EXPECT_FALSE(player.Reads(busy.Now()));
}

TEST_P(BackupLook, ACheckThatTheServerRefusesForAWhileSaysSo) {
    BackupTestServer server;
    Player player(Ren(GetParam()));
    RegisterBackup(player, "ren1");
    player.Tap("backupDone/ok");
    // Started after the registration, which thus runs undisturbed and leaves the device with a
    // real backup and a known password.
    const BusyAddress busyAddress(server);
    player.Tap("backupMenu/save");
    player.Tap("changeMenu/password");
    Enter(player, "changePassword/password", "secret12");
    Enter(player, "changePassword/newPassword", "second12");
    EXPECT_TRUE(player.Reads(BackupMessage::kBusy.Now()));
    // secret12 is the right password, yet the button stays covered: a check that was refused does
    // not count as passed.
    EXPECT_TRUE(player.Sees("changePassword/cover"));
    player.Screenshot("changePasswordBusy");
}

TEST_P(BackupLook, AServerWithoutRoomIsSaidToBeFullAndNothingChanges) {
    BackupTestServer server;
    Player player(Ren(GetParam()));
    // Aoi is a player, whose rows the server keeps.
    server.Sql().Run("UPDATE users SET logged_in_at = '2026-04-15 12:00:00'");
    ASSERT_TRUE(PostBackupAction("InsertData", {{"generateId", "aoi"},
                                                {"name", "aoi1"},
                                                {"password", "secret12"},
                                                {"data", kAoisData},
                                                {"savedata_ver", 1}}));
    // The bound is set to exactly what is stored now, so there is no room for one more backup.
    // Everything the test needs on the server has to be inserted before this, and the server is
    // started again afterwards.
    server.storeBound = server.Sql().UsedBytes();
    server.Start();
    RegisterBackup(player, "ren1");
    player.WaitFor("backupFailed");
    player.Screenshot("registerFull");
    const Trilingual full{"容量がいっぱい", "The server is full", "服务器已满"};
    EXPECT_TRUE(player.Reads(full.Now()));
    player.Tap("backupFailed/ok");
    // Neither side may keep half of a registration: the device has no uid and the database no row.
    EXPECT_EQ(TakeoverCustom::Uid.Get(), "");
    EXPECT_EQ(server.Sql().Value("SELECT count(*) FROM backups WHERE name = 'ren1'"), 0);

    // The server makes room for a restore; one that refuses it all the same is told apart too.
    server.AnswerWith("Takeover/SaveBeforeTakeOver", Wire::Pack(WebReply{Refusals::kStoreFull}));
    Restore(player, "aoi1");
    player.WaitFor("restoreFailed");
    player.Screenshot("restoreFull");
    EXPECT_TRUE(player.Reads(full.Now()));
    player.Tap("restoreFailed/ok");
    EXPECT_EQ(QStringList({GenerateId.Get(), TakeoverCustom::Uid.Get()}), QStringList({"ren", ""}));
    EXPECT_EQ(Diamond.Get(), 5);
}

// One number that no device holds costs only itself: the rest of the backup comes back.
TEST(Backup, ARestoreOfASnapshotWithANumberTooLargeBringsTheRest) {
    BackupTestServer server;
    Player player(Ren());
    SaveData::RandomBestScore.Set(12);
    // 1e400 is beyond the largest double, about 1.8e308. The fields before and after it are sound,
    // so they show that reading goes on past the bad number.
    InsertBackup("aoi1", R"({"GenerateId":"aoi","Diamond":300,"RandomBestScore":1e400,"LanguageKey":1})");
    Restore(player, "aoi1");
    player.WaitFor("restored");
    EXPECT_EQ(GenerateId.Get(), "aoi");
    EXPECT_EQ(Diamond.Get(), 300);
    EXPECT_EQ(SaveData::RandomBestScore.Get(), 12)
        << "the device keeps its own for the number that does not read";
    EXPECT_TRUE(player.log.Holds("number(s) too large"));
}

TEST(Backup, ARestoreThatCannotGoOnChangesNothing) {
    BackupTestServer server;
    Player player(Ren());
    // Ren owns a backup as well, so the test can see that a failed restore leaves the device's uid
    // and name as they were, not merely empty.
    HoldBackup("ren1");
    const QString rensUid = TakeoverCustom::Uid.Get(), aoisUid = InsertBackup("aoi1", kAoisData);
    // The last argument is the version of the saved data. This device cannot read version 2, and
    // the message has to name it.
    InsertBackup("newer", kAoisData, 2);
    // Stored before the server came to check what it keeps.
    InsertBackup("damaged", "{}");
    // The broken text is written directly into the table because it stands for a row that an
    // insert of today would not let in.
    server.Sql().Run("UPDATE backups SET data = '{' WHERE name = 'damaged'");
    // Runs one restore that has to fail and checks the message and the unchanged device. The
    // dialog is closed at the end, so the next case can start from the open menu.
    const auto expectFailure = [&](const char* name, const char* password, const char* text) {
        SCOPED_TRACE(name);
        Restore(player, name, password);
        player.WaitFor("restoreFailed");
        EXPECT_TRUE(player.Reads(text));
        player.Screenshot(QString("restoreFailed-") + name);
        player.Tap("restoreFailed/ok");
        EXPECT_EQ(QStringList({GenerateId.Get(), TakeoverCustom::Uid.Get(), TakeoverCustom::Name.Get()}),
                  QStringList({"ren", rensUid, "ren1"}));
        EXPECT_EQ(Diamond.Get(), 5);
    };
    expectFailure("aoi1", "wrong123", "そのまま");
    expectFailure("newer", "secret12", "Ver 2");
    expectFailure("damaged", "secret12", "そのまま");
    // From here on the name and the password are right. The restore gets as far as putting the old
    // data aside, and must stop there when the server will not take it.
    server.Refuse("Takeover/SaveBeforeTakeOver");
    expectFailure("aoi1", "secret12", "そのまま");
    // This reply can be read without error but holds no backup, so it must count as a failure and
    // not as an empty save to be restored.
    server.AnswerWith("Takeover/LoadFromNameAndPassword", Wire::Pack(BM::TakeoverCustomJson()));
    expectFailure("aoi1", "secret12", "そのまま");
    // None of the failed attempts may have moved the backup to this device: Aoi's uid still works
    // and the data is the same.
    EXPECT_TRUE(ServerKnowsUid(aoisUid));
    EXPECT_EQ(server.Data(), kAoisData);
}

TEST(Backup, TheRestoreFormOpensEmptyEveryTime) {
    BackupTestServer server;
    Player player(Ren());
    // A failed attempt leaves text in both fields, which is what the second opening must not show.
    Restore(player, "nobody", "wrong123");
    player.Wait(1);
    player.Tap("restoreForm/cancel");
    player.Wait(0.5);
    player.Tap("backupMenu/restore");
    EXPECT_EQ(player.TextOf("restoreForm/id"), "");
    EXPECT_EQ(player.TextOf("restoreForm/password"), "");
    // Typing starts anew rather than adding to what an earlier opening held.
    player.Type("restoreForm/id", "aoi1");
    EXPECT_EQ(player.TextOf("restoreForm/id"), "aoi1");
}

TEST(Backup, LeavingAHangingRestoreAbandonsIt) {
    BackupTestServer server;
    Player player(Ren());
    HoldBackup("ren1");
    InsertBackup("aoi1", kAoisData);
    // The hang comes after the backup has been fetched and before it is stored, when the device
    // has both saves at hand.
    server.Hang("Takeover/SaveBeforeTakeOver");
    Restore(player, "aoi1");
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] {
        // The server answers in real time but the game moves only when its frames are run, so the
        // waiting loop has to run them itself.
        TestClock::RunFrames();
        return server.HeldReplies() == 1;
    }));
    player.Screenshot("restoring");
    player.PressBack();
    // The reply arrives after the screen was left. If it still counted, Aoi's save would now
    // replace Ren's.
    server.Release();
    player.Wait(0.5);
    EXPECT_EQ(GenerateId.Get(), "ren");

    // Quitting uploads the device's data. It has to go to ren1, the backup that the device still
    // owns, and must not overwrite aoi1, whose restore was given up.
    player.Game().Quit();
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return !server.Forms("Takeover/UpdateData").isEmpty(); }));
    EXPECT_EQ(server.LastField("Takeover/UpdateData", "name"), "ren1");
    EXPECT_EQ(server.Data(), kAoisData);
}

// A field that has just been typed in is still being edited, and its checks have not run: the one tap on the
// covered button ends the editing and, once the checks have passed, does what the button says. When they
// fail, the field says why and nothing is sent, also once the button is uncovered by other editing.
TEST(Backup, OneTapOnTheButtonEndsTheEditingAndSendsOnceTheChecksPass) {
    BackupTestServer server;
    Player player(Ren());
    // Types into the field and taps the form's button at once, as on a phone, and waits for the backup.
    const auto typeAndSend = [&](const QString& form, const QString& field, const QString& text) {
        // The false leaves the field in editing, so the button is still covered when it is tapped,
        // although the text is good.
        player.Type(form + '/' + field, text, false);
        EXPECT_TRUE(player.Sees(form + "/cover"));
        player.Tap(form + "/send");
        player.WaitFor("backupDone");
        player.Tap("backupDone/ok");
    };
    player.Tap("backup");
    player.Tap("backupMenu/save");
    Enter(player, "register/id", "ren1");
    typeAndSend("register", "password", "first123");
    EXPECT_EQ(TakeoverCustom::Name.Get(), "ren1");

    player.Tap("backupMenu/save");
    player.Tap("changeMenu/id");
    Enter(player, "changeId/id", "ren2");
    player.Type("changeId/password", "wrong123", false);
    player.Tap("changeId/send");
    player.Wait(1);
    EXPECT_TRUE(player.Reads("×パスワードが一致していません"));
    // The failed check used up the earlier tap. Correcting the fields uncovers the button but
    // sends nothing; that takes a tap of its own.
    player.Type("changeId/id", "ren3");
    player.Type("changeId/password", "first123");
    player.Wait(1);
    EXPECT_FALSE(player.Sees("backupDone"));
    EXPECT_TRUE(server.Forms("Takeover/UpdateName").isEmpty());
    // Only now is a change sent, and it uses the ID typed last, ren3, while ren2 never reached the
    // server.
    typeAndSend("changeId", "password", "first123");
    EXPECT_EQ(TakeoverCustom::Name.Get(), "ren3");

    player.Tap("backupMenu/save");
    player.Tap("changeMenu/password");
    Enter(player, "changePassword/password", "first123");
    typeAndSend("changePassword", "newPassword", "second12");
    EXPECT_TRUE(TransferBackup("ren3", "second12"));
}

TEST(Backup, AFailedCheckKeepsTheButtonCovered) {
    BackupTestServer server;
    Player player(Ren());
    HoldBackup("ren1");
    player.Tap("backup");
    player.Tap("backupMenu/save");
    player.Tap("changeMenu/id");
    Enter(player, "changeId/id", "ren2");
    Enter(player, "changeId/password", "secret12");
    EXPECT_FALSE(player.Sees("changeId/cover"));
    // The password passed its check just before. New text needs a new check, and as that one gets
    // no proper answer, the earlier success must not keep the button uncovered.
    server.Refuse("Takeover/CheckPassword");
    Enter(player, "changeId/password", "other123");
    EXPECT_TRUE(player.Sees("changeId/cover"));
}

TEST(Backup, UploadsOnPauseAndResetsOnlyOnATrueMismatch) {
    BackupTestServer server;
    Player player(Ren());
    const QTemporaryDir outside;
    // One file is hidden and lies in a subfolder of the data folder; the other lies outside and is
    // reachable through a link. A reset has to delete the first without following the link to the
    // second.
    const QString inside = Profile::DataFolder() + "/KIF/.game.kif", kept = outside.filePath("kept");
    QDir().mkpath(QFileInfo(inside).path());
    ASSERT_TRUE(QFile(inside).open(QFile::WriteOnly) && QFile(kept).open(QFile::WriteOnly));
    ASSERT_TRUE(QFile::link(outside.path(), Profile::DataFolder() + "/link"));
    // Pausing starts the upload. The game resumes at once because the reply is handled in the
    // frames that run during the wait.
    const auto pause = [&] {
        player.Game().SetPaused(true);
        player.Game().SetPaused(false);
        player.Wait(0.2);
    };
    pause();
    // Without a uid there is no backup to bring up to date, so the pause sends nothing.
    EXPECT_TRUE(server.Forms("Takeover/UpdateData").isEmpty());
    HoldBackup("aoi1");
    pause();
    EXPECT_TRUE(server.Data().contains(R"("Diamond":5,)"));

    // The backup moves to another device here and gets a new uid, so the one stored on this device
    // no longer names anything.
    ASSERT_TRUE(ServerKnowsUid(TransferBackup("aoi1")->takeover->uid));
    // A refusal, a reply that cannot be read and a stopped server say nothing about the uid. None
    // of them may reset the device, even though its uid really is out of date by now.
    server.Refuse("Takeover/UpdateData");
    pause();
    server.AnswerWith("Takeover/UpdateData", "<html>");
    pause();
    server.Stop();
    pause();
    server.Start();
    EXPECT_EQ(Diamond.Get(), 5);

    // With the server running again, leaving the screen brings the true answer. The reset empties
    // the store, and the state returns to None when it is done.
    player.PressBack();
    player.WaitUntil([] { return UsedTakeover::State == UsedTakeover::UidState::None; });
    player.WaitForScene("Title");
    EXPECT_EQ(Diamond.Get(), 0);
    // Null rather than merely empty: the keys themselves are gone from the store.
    EXPECT_TRUE(GenerateId.Get().isNull() && TakeoverCustom::Uid.Get().isNull());
    EXPECT_FALSE(QFile::exists(inside));
    EXPECT_TRUE(QFile::exists(kept));
}

// A reply that does not say that the uid names no backup is no answer: the device keeps all that it has.
TEST(Backup, OnlyAReplyThatSaysTheUidIsUnknownResetsTheDevice) {
    BackupTestServer server;
    Player player(Ren());
    HoldBackup("aoi1");
    const QString uid = TakeoverCustom::Uid.Get();
    // Uploads sent so far are counted first, so that the check at the end sees the ones made by
    // the loop.
    const qsizetype uploads = server.Forms("Takeover/UpdateData").size();
    const struct {
        const char* what;
        QByteArray body;
    } replies[]{
        {"an empty array", QByteArray::fromHex("90")},
        {"an error text alone", Wire::Pack(WebReply{})},
        {"nil where the flag stands", QByteArray::fromHex("94a0c0c2c0")},
        {"an empty map", QByteArray::fromHex("80")},
        {"a map of other fields", QByteArray::fromHex("81a56572726f72a0")},
    };
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.what);
        // The same body answers both requests through which a device can learn that its uid is
        // unknown: the lookup by uid and the upload.
        server.AnswerWith("Takeover/LoadFromUid", reply.body);
        server.AnswerWith("Takeover/UpdateData", reply.body);
        int failures = 0;
        // Of the three outcomes only the last callback may run. A body taken for a backup or for a
        // mismatch fails the test at once.
        const TakeoverCustom client(
            {}, [](const auto&) { ADD_FAILURE() << "a backup"; },
            [](const auto&) { ADD_FAILURE() << "a mismatch"; }, [&] { ++failures; });
        player.WaitUntil([&] { return failures == 1; });
        // As the upload on every pause sends it.
        player.Game().SetPaused(true);
        player.Game().SetPaused(false);
        player.Wait(0.2);
        EXPECT_EQ(Diamond.Get(), 5);
        EXPECT_EQ(TakeoverCustom::Uid.Get(), uid);
        EXPECT_NE(UsedTakeover::State, UsedTakeover::UidState::UidMismatch);
    }
    // Shows that the pauses really sent their uploads, at least one for each of the five replies.
    // Otherwise the checks in the loop would pass without having tested the upload.
    EXPECT_GE(server.Forms("Takeover/UpdateData").size() - uploads, std::ssize(replies));
    EXPECT_TRUE(player.Sees("backup"));
}

TEST(Backup, ALateReplyAboutAFormerUidDoesNothing) {
    BackupTestServer server;
    Player player(Ren());
    // The two uids would bring different replies: the first a mismatch, the second a backup.
    // Either has to be dropped.
    for (const QString& former : {QString("unknown"), InsertBackup("aoi1", kAoisData)}) {
        TakeoverCustom::Uid.Set(former);
        const TakeoverCustom client({}, {}, [](const auto&) { ADD_FAILURE() << "a mismatch"; });
        // The uid changes while the request is under way, as it does when a restore finishes in
        // the meantime. A late mismatch would otherwise reset a device that has just been given a
        // good uid.
        TakeoverCustom::Uid.Set("restored");
        player.Wait(0.2);
        EXPECT_EQ(TakeoverCustom::Uid.Get(), "restored");
    }
}

// The restoring process is killed at the first log line that holds the text.
struct KillPoint {
    const char *name, *line;
    // Whether the device is expected to hold the restored save at its next start, or still its
    // own.
    bool restored;
};
// GoogleTest finds this function through its argument's type and builds the test names from it, so
// a name must be unique and consist of letters, digits or underscores.
void PrintTo(const KillPoint& point, std::ostream* out) { *out << point.name; }

class KilledRestore : public testing::TestWithParam<KillPoint> {};
// The points follow the order of a restore. Up to the line logged before storing, the old save has
// to survive; by the time of the report the new one is completely in place.
INSTANTIATE_TEST_SUITE_P(At, KilledRestore,
                         testing::Values(KillPoint{"Transfer", "FromJSON", false},
                                         KillPoint{"PuttingAside", "/SaveBeforeTakeOver", false},
                                         KillPoint{"Load", "Storing the restored data", false},
                                         KillPoint{"Report", "/InsertTakeOverUser", true}),
                         testing::PrintToStringParamName());

TEST_P(KilledRestore, LeavesTheBackupWholeAndTheDeviceOldOrNew) {
    // The test body runs in two processes. In the child Current() is set, and it does the restore
    // during which it is killed; the parent skips this block, starts the child and examines what
    // is left.
    if (const auto victim = Victim::Current()) {
        Player player(Ren("ja_JP", victim->profileFolder));
        // Ren's save has to be on disk before the kill, or the next start would find neither the
        // old state nor the new one.
        ASSERT_TRUE(Preferences::Flush());
        // Set only after the player has started, and held in a variable so that it stays in force
        // throughout the restore.
        const auto killer = Victim::DieAt(GetParam().line);
        Restore(player, "aoi1");
        // Reached if the process was not killed while the restore was being started; the wait lets
        // the remaining steps run into the chosen line.
        return player.Wait(1);
    }

    BackupTestServer server;
    const QTemporaryDir folder;
    {
        // The backup is made under a profile of its own, which is gone again before the child
        // starts with Ren's.
        const TestProfile aoi;
        InsertBackup("aoi1", kAoisData);
    }
    ASSERT_TRUE(Victim::RunUntilKilled(server, folder));

    // Starts on the folder that the killed process left behind. No values are prepared, so what
    // the checks below read can only come from the disk.
    Player player({.scene = "Title", .profileFolder = Victim::ProfileIn(folder)});
    player.Wait(0.5);
    const bool restored = GetParam().restored;
    EXPECT_EQ(GenerateId.Get(), restored ? "aoi" : "ren");
    EXPECT_EQ(Diamond.Get(), restored ? 300 : 5);
    // The uid goes with the save: a device with Aoi's data but no uid, or the reverse, would be a
    // mixture of old and new.
    EXPECT_EQ(TakeoverCustom::Uid.Get().isEmpty(), !restored);
    // Wherever the process died, the server still has the backup in full, so the restore can be
    // tried again.
    EXPECT_TRUE(server.Data().contains(R"("Diamond":300,)"));
}

TEST(StorageTool, AdoptsItsBackupAfterTheStoredOneWasAskedAbout) {
    TestServer server;
    Player player({.scene = "StorageTest", .prepare = [] {
                       TakeoverCustom::Uid.Set("stored");
                       // The tool's settings name a different uid from the one in the store, which
                       // makes it visible which of the two is used at which moment.
                       TestProfile::WriteSettings("StorageTest", {{"uid", "adopted"}});
                   }});
    player.WaitUntil([&] { return !server.Forms("Takeover/LoadFromUid").isEmpty(); });
    // The request carried the stored uid although the device now has the adopted one, so the
    // question was asked before the change.
    EXPECT_EQ(server.LastField("Takeover/LoadFromUid", "uid"), "stored");
    EXPECT_EQ(TakeoverCustom::Uid.Get(), "adopted");
}

TEST(StorageTool, RunsItsTasksAndFillsTheStore) {
    Player player({.scene = "StorageTest"});
    player.Tap("save");
    player.Tap("load");
    player.Tap("taskA");
    player.WaitUntil([&] { return player.Reads("A End"); });
    // The task adds its lines to one text, so a single comparison checks that every step ran and
    // that they came in this order.
    EXPECT_TRUE(player.Reads("aa378000\nA1\nA2\nA3\nA4\nA End"));
    // Null means that the key was never written: saving, loading and running the task do not give
    // the device a backup.
    EXPECT_TRUE(TakeoverCustom::Uid.Get().isNull());
    player.Screenshot();
}

}  // namespace
