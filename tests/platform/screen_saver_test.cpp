#include "platform/screen_saver.h"

#include <QDBusConnection>
#include <QProcess>
#include <QSet>
#include <QThread>
#include <mutex>

#include "app/shell/game_setting.h"
#include "platform/application.h"
#include "tests/support/player.h"

namespace {

// A session bus of the test's own, which the game finds as a desktop's.
class SessionBus {
public:
    SessionBus() {
        daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        EXPECT_TRUE(daemon.waitForReadyRead(10'000)) << "dbus-daemon did not start";
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    }
    ~SessionBus() {
        daemon.kill();
        daemon.waitForFinished();
    }

    QString address;

private:
    QProcess daemon;
};

// The desktop's screen saver, answering on a thread of its own as a process of its own would.
class DesktopScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    int Holds() const {
        const std::lock_guard lock(mutex);
        return held.size();
    }
    QString Application() const {
        const std::lock_guard lock(mutex);
        return application;
    }

public slots:
    uint Inhibit(const QString& name, const QString& /*reason*/) {
        const std::lock_guard lock(mutex);
        application = name;
        held.insert(++last);
        return last;
    }
    void UnInhibit(uint cookie) {
        const std::lock_guard lock(mutex);
        held.remove(cookie);
    }

private:
    mutable std::mutex mutex;
    QSet<uint> held;
    uint last = 0;
    QString application;
};

class Desktop {
public:
    explicit Desktop(const QString& address) {
        saver.moveToThread(&thread);
        thread.start();
        QMetaObject::invokeMethod(
            &saver,
            [&] {
                QDBusConnection bus = QDBusConnection::connectToBus(address, "desktop");
                bus.registerObject(ScreenSaver::kPath, &saver, QDBusConnection::ExportAllSlots);
                bus.registerService(ScreenSaver::kService);
            },
            Qt::BlockingQueuedConnection);
    }
    ~Desktop() {
        thread.quit();
        thread.wait();
    }

    DesktopScreenSaver saver;

private:
    QThread thread;
};

bool AwaitHolds(const DesktopScreenSaver& saver, int holds) {
    return TestClock::AwaitInRealTime(
        [&] {
            QCoreApplication::processEvents();
            return saver.Holds() == holds;
        },
        10);
}

}  // namespace

TEST(KeepingTheScreenAwake, HoldsOffTheScreenSaverOnlyWhileWantedAndInFront) {
    SessionBus bus;
    Desktop desktop(bus.address);
    Player player({.scene = "Setting"});
    ASSERT_TRUE(AwaitHolds(desktop.saver, 1)) << "the setting is on from the start";
    EXPECT_EQ(desktop.saver.Application(), "Matsukaze Shogi");

    player.Tap("awake");
    EXPECT_FALSE(GameSetting::notSleep.Get());
    EXPECT_TRUE(AwaitHolds(desktop.saver, 0));
    player.Tap("awake");
    EXPECT_TRUE(AwaitHolds(desktop.saver, 1));

    player.Game().SetPaused(true);
    EXPECT_TRUE(AwaitHolds(desktop.saver, 0)) << "in the background";
    player.Game().SetPaused(false);
    EXPECT_TRUE(AwaitHolds(desktop.saver, 1));

    player.Game().Quit();
    EXPECT_EQ(desktop.saver.Holds(), 0) << "quitting waits for the release";
    EXPECT_FALSE(ScreenSaver::Instance().IsHolding());
}

TEST(KeepingTheScreenAwake, SaysOnceWhenNoScreenSaverAnswers) {
    SessionBus bus;
    LogRecorder log;
    Player player({.scene = "Setting"});
    for (int turns = 0; turns < 2; ++turns) {
        player.Tap("awake");
        player.Tap("awake");
        EXPECT_TRUE(TestClock::AwaitInRealTime([&] {
            QCoreApplication::processEvents();
            return log.Holds("no screen saver service answers");
        }));
    }
    EXPECT_EQ(log.lines.filter("no screen saver service answers").size(), 1);
    EXPECT_FALSE(ScreenSaver::Instance().IsHolding());
}

#include "screen_saver_test.moc"
