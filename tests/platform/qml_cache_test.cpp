// The real game, in a process of its own, started twice with its cache folder on a small disk that fills.

#include <sched.h>
#include <sys/mount.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/support/fixtures.h"

namespace {

// Starts the game and stops it once its title is up; false with what it said when it does not get there.
testing::AssertionResult StartsToTheTitle(const QString& cacheHome, const QString& data) {
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CACHE_HOME", cacheHome);
    environment.remove("QML_DISABLE_DISK_CACHE");
    environment.remove("DBUS_SESSION_BUS_ADDRESS");
    game.setProcessEnvironment(environment);
    game.setProcessChannelMode(QProcess::MergedChannels);
    QFile(data + "/game.log").remove();
    game.start(BuildPath("bin/shogi"), {"--offline", "--data-dir", data});
    const auto titleIsUp = [&] {
        QFile log(data + "/game.log");
        return log.open(QFile::ReadOnly) && log.readAll().contains("The scene Title is up");
    };
    if (!TestClock::AwaitInRealTime([&] { return titleIsUp() || game.state() == QProcess::NotRunning; }) ||
        game.state() != QProcess::Running) {
        game.kill();
        game.waitForFinished();
        return testing::AssertionFailure() << "exit status " << game.exitStatus() << " code "
                                           << game.exitCode() << ": " << game.readAll().toStdString();
    }
    game.terminate();
    if (!TestClock::AwaitInRealTime([&] { return game.state() == QProcess::NotRunning; }) || game.exitCode())
        return testing::AssertionFailure() << game.readAll().toStdString();
    return testing::AssertionSuccess();
}

}  // namespace

TEST(QmlCache, ADiskThatFilledUnderTheCacheDoesNotStopTheGameStarting) {
    QTemporaryDir home, data;
    // A mount of this test's own, which goes with its process.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", home.path().toLocal8Bit(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "no small disk can be mounted here: " << std::strerror(errno);
    EXPECT_TRUE(StartsToTheTitle(home.path(), data.path()));
    EXPECT_TRUE(StartsToTheTitle(home.path(), data.path()));
    EXPECT_FALSE(QDir(home.filePath("matsukaze-shogi/qmlcache")).exists());
    umount(home.path().toLocal8Bit());
}
