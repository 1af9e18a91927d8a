#include "platform/screen_saver.h"

#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QProcess>
#include <QSet>
#include <QThread>
#include <condition_variable>
#include <mutex>

#include "app/shell/game_setting.h"
#include "platform/application.h"
#include "tests/support/player.h"

namespace {

// A session bus of the tests' own, which the game finds as a desktop's. The game keeps its connection to the
// session bus for the whole process, so the tests of one process share the bus.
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

    int Grants() const {
        const std::lock_guard lock(mutex);
        return static_cast<int>(last);
    }
    // While shut, a request waits for an answer until the test opens it.
    void Shut() {
        const std::lock_guard lock(mutex);
        shut = true;
    }
    void Open() {
        {
            const std::lock_guard lock(mutex);
            shut = false;
        }
        opened.notify_all();
    }
    bool Asked() const {
        const std::lock_guard lock(mutex);
        return waiting > 0;
    }

public slots:
    uint Inhibit(const QString& name, const QString& /*reason*/) {
        std::unique_lock lock(mutex);
        ++waiting;
        opened.wait(lock, [&] { return !shut; });
        --waiting;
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
    std::condition_variable opened;
    bool shut = false;
    int waiting = 0;
    QSet<uint> held;
    uint last = 0;
    QString application;
};

class Desktop {
public:
    explicit Desktop(const QString& address) : address(address) {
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
        saver.Open();
        QMetaObject::invokeMethod(
            &saver,
            [&] {
                QDBusConnection bus = QDBusConnection::connectToBus(address, "desktop");
                bus.unregisterService(ScreenSaver::kService);
                bus.unregisterObject(ScreenSaver::kPath);
                QDBusConnection::disconnectFromBus("desktop");
            },
            Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }

    DesktopScreenSaver saver;

private:
    QString address;
    QThread thread;
};

const SessionBus& TheBus() {
    static const SessionBus bus;
    return bus;
}

// Waits without letting the game hear from the bus meanwhile.
bool AwaitWithoutEvents(const std::function<bool()>& condition) {
    for (const QDeadlineTimer limit(10'000); !condition(); QThread::usleep(200)) {
        if (limit.hasExpired()) return false;
    }
    return true;
}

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
    Desktop desktop(TheBus().address);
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
    // The service grants the hold, and the game quits before it has heard so.
    player.Game().SetPaused(false);
    ASSERT_TRUE(AwaitWithoutEvents([&] { return desktop.saver.Holds() == 1; }));
    player.Game().Quit();
    EXPECT_EQ(desktop.saver.Holds(), 0) << "quitting waits for the grant and its release";
    EXPECT_FALSE(ScreenSaver::Instance().IsHolding());
}

TEST(KeepingTheScreenAwake, TakesAGrantThatComesLateAndSaysSo) {
    Desktop desktop(TheBus().address);
    desktop.saver.Shut();
    LogRecorder log;
    Player player({.scene = "Setting"});
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return desktop.saver.Asked(); }, 10));
    ASSERT_TRUE(TestClock::AwaitInRealTime(
        [&] {
            QCoreApplication::processEvents();
            return log.Holds("no screen saver service answers: no answer within 5 s");
        },
        30));
    desktop.saver.Open();
    EXPECT_TRUE(TestClock::AwaitInRealTime(
        [&] {
            QCoreApplication::processEvents();
            return ScreenSaver::Instance().IsHolding();
        },
        10))
        << "the late grant is the screen's hold";
    EXPECT_EQ(std::pair(desktop.saver.Grants(), desktop.saver.Holds()), std::pair(1, 1));
    EXPECT_TRUE(log.Holds("The screen saver service has answered after all"));

    // Switched off while the service has yet to answer: the grant goes back when it comes.
    player.Tap("awake");
    EXPECT_TRUE(AwaitHolds(desktop.saver, 0));
    desktop.saver.Shut();
    player.Tap("awake");
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return desktop.saver.Asked(); }, 10));
    player.Tap("awake");
    desktop.saver.Open();
    EXPECT_TRUE(TestClock::AwaitInRealTime(
        [&] {
            QCoreApplication::processEvents();
            return desktop.saver.Grants() == 2 && desktop.saver.Holds() == 0;
        },
        10));
}

// The real game, in a process of its own, ended while the service has yet to answer: a service that keeps the
// grants of clients that have gone would hold the screen for good, unless the game waited for its grant.
TEST(KeepingTheScreenAwake, AGameEndedBeforeTheGrantCameLeavesNoHoldBehind) {
    Desktop desktop(TheBus().address);
    desktop.saver.Shut();
    QTemporaryDir folder;
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", TheBus().address);
    game.setProcessEnvironment(environment);
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.start(BuildPath("bin/shogi"), {"--data-dir", folder.path(), "--offline"});
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return desktop.saver.Asked(); }, 30));
    game.terminate();
    // Longer than quitting used to wait for the grant.
    QThread::msleep(1500);
    desktop.saver.Open();
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return game.state() == QProcess::NotRunning; }, 30));
    const QByteArray output = game.readAll();
    EXPECT_EQ(game.exitCode(), 0) << output.toStdString();
    EXPECT_EQ(desktop.saver.Grants(), 1);
    EXPECT_EQ(desktop.saver.Holds(), 0) << output.toStdString();
}

TEST(KeepingTheScreenAwake, SaysOnceWhenNoScreenSaverAnswers) {
    TheBus();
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
