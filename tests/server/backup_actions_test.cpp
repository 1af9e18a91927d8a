/*
 * Runs backup calls against a server that already holds one backup and checks which uids stay
 * valid, which forms are refused and how passwords are stored. The fixture's members are built in
 * order, so the server and the profile are in place before the insert that yields the first uid.
 * Results are read through the client helpers or straight from the server's SQL store.
 */
#include "tests/support/backups.h"

namespace {

struct BackupServer : testing::Test {
    TestServer server;
    TestProfile profile;
    QString uid = InsertBackup("aoi1", "{}");
};

TEST_F(BackupServer, AUidLapsesOnlyWhenALaterOneIsSentBack) {
    const QString second = TransferBackup("aoi1")->takeover->uid;
    const QString third = TransferBackup("aoi1")->takeover->uid;
    EXPECT_EQ(QSet({uid, second, third}).size(), 3);
    // The restart shows that the chain of three uids lives in the store and not in memory.
    server.Stop();
    server.Start();
    const QString other = InsertBackup("ren1", "{}");

    // The order of these checks matters, since asking about a uid also sends it back. Asking for
    // uid retires nothing, asking for second retires uid, so the same question about uid then gets
    // the opposite answer.
    EXPECT_TRUE(ServerKnowsUid(uid));
    EXPECT_TRUE(ServerKnowsUid(second));
    EXPECT_FALSE(ServerKnowsUid(uid));
    EXPECT_EQ(PostBackupAction("UpdateData", {{"uid", uid}, {"data", "stale"}, {"savedata_ver", 1}})->isUid,
              false);
    EXPECT_TRUE(ServerKnowsUid(other));
    // Loading by third retires second in turn, which the next line confirms.
    EXPECT_EQ(PostBackupAction("LoadFromUid", {{"uid", third}})->takeover->data, "{}");
    EXPECT_FALSE(ServerKnowsUid(second));
}

TEST_F(BackupServer, ARefusalIsAnErrorAndNeverAnUnknownUid) {
    InsertBackup("ren1", "{}");
    const std::pair<const char*, WebForm> refused[] = {
        {"UpdateName", {{"uid", uid}, {"password", "wrong"}, {"newName", "aoi2"}}},
        {"UpdateName", {{"uid", uid}, {"password", "secret12"}, {"newName", "ren1"}}},
        {"UpdatePassword", {{"uid", uid}, {"password", "wrong"}, {"newPassword", "other123"}}},
        {"UpdateData", {{"uid", uid}, {"data", ""}, {"savedata_ver", 1}}},
        {"LoadFromUid", {}},
        // Longer than the game's dialogs let anyone type.
        {"InsertData",
         {{"generateId", ""},
          {"name", "aoi12345x"},
          {"password", "secret12"},
          {"data", "{}"},
          {"savedata_ver", 1}}},
        {"InsertData",
         {{"generateId", ""},
          {"name", "kai1"},
          {"password", QString(65, 'p')},
          {"data", "{}"},
          {"savedata_ver", 1}}},
        {"UpdatePassword", {{"uid", uid}, {"password", "secret12"}, {"newPassword", QString(65, 'p')}}},
        {"UpdateName", {{"uid", uid}, {"password", "secret12"}, {"newName", QString(100'000, 'n')}}},
        {"LoadFromNameAndPassword",
         {{"generateId", ""}, {"name", "aoi1"}, {"password", QString(100'000, 'p')}, {"savedata_ver", 1}}}};
    for (const auto& [action, form] : refused) EXPECT_FALSE(PostBackupAction(action, form)) << action;
    EXPECT_EQ(server.Sql().Value("SELECT group_concat(name) FROM backups"), "aoi1,ren1");
    EXPECT_FALSE(TransferBackup("aoi1", "wrong"));

    // Here a wrong password is an ordinary answer: the uid is known and only the password flag is
    // false.
    const auto check = PostBackupAction("CheckPassword", {{"uid", uid}, {"password", "wrong"}});
    EXPECT_TRUE(check->isUid == true && !check->isPassword);
    EXPECT_EQ(TransferBackup("aoi1")->takeover->data, "{}");

    // With its table gone the lookup itself fails. That must come back as no reply, because a
    // client told "unknown uid" would take its backup for lost.
    server.Sql().Run("ALTER TABLE backup_uids RENAME TO lost");
    EXPECT_FALSE(PostBackupAction("LoadFromUid", {{"uid", uid}}));
}

TEST_F(BackupServer, EqualPasswordsAreStoredAsDifferentSlowHashes) {
    InsertBackup("ren1", "{}");
    EXPECT_EQ(server.Sql().Value(
                  "SELECT count(DISTINCT password_hash) FROM backups WHERE password_hash LIKE '$argon2id$%'"),
              2);
}

}  // namespace
