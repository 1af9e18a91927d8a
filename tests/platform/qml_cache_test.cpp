// The real game, in a process of its own, started twice with its cache folder on a small disk that fills.

#include <QDir>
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

constexpr char kSmallCacheHome[] = "SHOGI_SMALL_CACHE_HOME";

TEST(QmlCache, ADiskThatFilledUnderTheCacheDoesNotStopTheGameStarting) {
    // The test runs again in a mount namespace of its own, and a user namespace so that it needs no
    // privilege, where a small disk that fills is mounted as the cache's home.
    const QString home = qEnvironmentVariable(kSmallCacheHome);
    if (home.isEmpty()) {
        const QTemporaryDir small;
        EXPECT_TRUE(PassesInsideNamespaces("QmlCache.ADiskThatFilledUnderTheCacheDoesNotStopTheGameStarting",
                                           "-rm", "mount -t tmpfs -o size=256k tmpfs \"$2\"", kSmallCacheHome,
                                           small.path(), {small.path()}));
        return;
    }
    const QTemporaryDir data;
    EXPECT_TRUE(StartsToTheTitle(home, data.path()));
    EXPECT_TRUE(StartsToTheTitle(home, data.path()));
    EXPECT_FALSE(QDir(home + "/matsukaze-shogi/qmlcache").exists());
}
