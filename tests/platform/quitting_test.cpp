// The real game, in a process of its own, quitting as a desktop ends it.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "persistence/storage/save_data.h"
#include "platform/preferences.h"
#include "tests/support/test_server.h"

// A reply logged before quitting began must not count, so the game is watched from the server's
// side and from its log, and both checks start from the moment it is asked to stop.
TEST(Quitting, WritesTheRepliesToItsLastUploadsIntoTheLog) {
    TestServer server;
    server.AddUser("aoi");
    QTemporaryDir folder;
    {
        // The profile lives only in this block: a folder is held by one game at a time, so it must
        // be let go before the process below opens the same one. The flush puts the user on the
        // disk for that process to read.
        const TestProfile profile(folder.path());
        SaveData::GenerateId.Set("aoi");
        SaveData::UserName.Set("aoi");
        ASSERT_TRUE(Preferences::Flush());
    }
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.remove("DBUS_SESSION_BUS_ADDRESS");
    game.setProcessEnvironment(environment);
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.start(BuildPath("bin/shogi"), {"--data-dir", folder.path()});
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return !server.Forms("General/GetGeneralList").isEmpty(); }))
        << game.readAll().toStdString();
    // Counted before the game is told to stop, so that the one form more belongs to quitting.
    const qsizetype before = server.Forms("Online/UpdateOnline2").size();
    game.terminate();
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return game.state() == QProcess::NotRunning; }));
    EXPECT_EQ(game.exitCode(), 0) << game.readAll().toStdString();
    EXPECT_EQ(server.Forms("Online/UpdateOnline2").size(), before + 1);

    QFile log(folder.filePath("game.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(log.readAll());
    // Gives -1 when the log has no such line, which the next check catches before it serves as a
    // start for the search.
    const qsizetype quit = written.lastIndexOf("OnApplicationQuit");
    ASSERT_GE(quit, 0) << written.right(2000).toStdString();
    EXPECT_TRUE(
        written.indexOf(QRegularExpression("/Shogi/Online/UpdateOnline2\\s*\\nResponseCode:200"), quit) > 0)
        << written.mid(quit).toStdString();
}
