#include <QDirIterator>
#include <csignal>

#include "persistence/storage/save_data.h"
#include "platform/preferences.h"
#include "tests/support/board_player.h"
#include "tests/support/victim.h"

namespace {

// The files of the profile, other than the store that must hold the id, in which `id` stands.
QStringList FilesHolding(const QString& folder, const QString& id) {
    QStringList holders;
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QFileInfo file = files.nextFileInfo();
        if (file.fileName().startsWith("preferences.json")) continue;
        QFile content(file.filePath());
        if (content.open(QFile::ReadOnly) && content.readAll().contains(id.toUtf8()))
            holders.append(file.fileName());
    }
    return holders;
}

}  // namespace

// The id is all that the server knows a player by: the log and the phone services' journal leave it out.
TEST(UserIdPrivacy, NoFileButTheStoreHoldsTheIssuedId) {
    if (const auto victim = Victim::Current()) {
        Player player({.profileFolder = victim->profileFolder});
        player.WaitForScene("Title");
        Preferences::Flush();
        std::raise(SIGKILL);
    }

    TestServer server;
    const QTemporaryDir folder;
    ASSERT_TRUE(Victim::RunUntilKilled(server, folder));

    Player::Options options = GameAgainst(1);
    options.profileFolder = Victim::ProfileIn(folder);
    BoardPlayer player(options);
    const QString id = SaveData::GenerateId.Get();
    ASSERT_FALSE(id.isEmpty());
    player.WaitForTurn();
    player.Tap("resign");
    player.Tap("resignDialog/yes");
    player.WaitUntil([&] { return !server.Forms("GameHistory/InsertGameNormal2").isEmpty(); });
    player.Wait(1);

    EXPECT_TRUE(player.log.Holds("id: ***, room: "));
    EXPECT_EQ(FilesHolding(options.profileFolder, id), QStringList());
}
