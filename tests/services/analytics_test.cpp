/*
 * Tests what the analytics code sends out, by reading it where it arrives. Google Analytics hits
 * go to a small TCP server on this machine, whose address Hit writes into the settings before it
 * sends. Attribution and login events are read from the journal file of the desktop services, and
 * failures from the recorded log. The fixture gives each test its own profile and log, so a test
 * that launches several times has to clear or count on what earlier launches left.
 */
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/frame_loop.h"
#include "platform/http.h"
#include "platform/sdk/desktop_measurement.h"
#include "platform/sdk/desktop_services.h"
#include "services/analytics/analytics_start_up.h"
#include "services/analytics/attribution.h"
#include "services/analytics/continuous_measurement.h"
#include "services/analytics/google_analytics.h"
#include "services/analytics/install_referrer.h"
#include "tests/support/fixtures.h"

namespace {

class Analytics : public testing::Test {
protected:
    // Members are constructed before this body runs, so the desktop services are installed with
    // the test profile already in place.
    Analytics() { InstallDesktopServices(); }

    static QString Journal() {
        QFile file(Desktop::JournalPath());
        // A journal that does not exist reads as empty, so counting events in it gives 0.
        return file.open(QFile::ReadOnly) ? file.readAll() : "";
    }

    // The request line of the hit that `send` makes, as it arrives.
    static QString Hit(const std::function<void()>& send, const QByteArray& body = {}) {
        QTcpServer service;
        // Without a port the system picks a free one, which is why the address is written to the
        // settings only after this call.
        EXPECT_TRUE(service.listen(QHostAddress::LocalHost));
        TestProfile::WriteSettings(
            "GoogleAnalytics",
            {{"collectUrl", QString("http://127.0.0.1:%1/collect").arg(service.serverPort())}});
        send();
        QTcpSocket* socket = nullptr;
        // The sockets work in real time, which the test clock does not drive. The connection is
        // null until the client arrives, and a line can be read only once it has come in whole.
        EXPECT_TRUE(TestClock::AwaitInRealTime([&] {
            if (!socket) socket = service.nextPendingConnection();
            return socket && socket->canReadLine();
        }));
        const QString line = socket->readLine();
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
                      "\r\nConnection: close\r\n\r\n" + body);
        TestClock::RunFrames();
        // Keeps the first two words, the method and the path, and drops the HTTP version.
        return line.section(' ', 0, 1);
    }

    TestProfile profile;
    LogRecorder log;
};

}  // namespace

TEST_F(Analytics, HitsArriveWithTheirParametersInOrder) {
    using namespace BM::GoogleAnalytics;
    QLocale::setDefault(QLocale("ja_JP"));
    const QSize screen = Device::ScreenSize();
    const QString head =
        QString(
            "GET /collect?v=1&ul=Japanese&t=TYPE&sr=%1x%2&an=Matsukaze+Shogi&a=448166238"
            "&tid=test-android&aid=com.brightmoor.matsukazeshogi&cid=%3&_u=.sB&av=%4&_v=ma1b3")
            .arg(screen.width())
            .arg(screen.height())
            .arg(Device::UniqueId(), Device::AppVersion());
    // The tail is appended after the numbers are filled in, which keeps its escapes, such as %26,
    // away from arg(), where a percent sign with digits is a marker.
    const auto expected = [&](const char* type, const char* tail) {
        return QString(head).replace("TYPE", type) + tail;
    };

    // The HTTP client writes escapes in upper case.
    EXPECT_EQ(Hit([] { LogScreen("a b&歩+"); }), expected("appview", "&qt=2500&z=185&cd=a+b%26%E6%AD%A9%2B"));
    // The log shows the text as it was before the client rewrote it, with lower-case escapes. The
    // line break shows that `cd` comes last.
    EXPECT_TRUE(log.Holds("cd=a+b%26%e6%ad%a9%2b\n"));
    EXPECT_EQ(Hit([] { LogEvent("Click", ""); }), expected("event", "&qt=2500&z=185&ec=Click&ea="));
    // The index 3 becomes part of the parameter names, pr3id to pr3qt. Spaces in the store's name
    // are written %20 here, whereas the screen name above uses "+".
    EXPECT_EQ(Hit([] { LogPurchase(3, "logged", "name", "sku", "4.5", "1", "t1", ""); }),
              expected("transaction",
                       "&pa=purchase&pr3id=sku&pr3nm=name&pr3pr=4.5&pr3qt=1&ta=Google%20Store"
                       "&ti=t1&tr=4.5&qt=2500&z=185"));
    EXPECT_TRUE(log.errors.isEmpty());
}

TEST_F(Analytics, AHitLogsTheStatusAndLengthOfItsReplyRatherThanItsBytes) {
    // The length is given because the data contains zero bytes, at the first of which a plain C
    // string would end.
    const QByteArray pixel("GIF89a\x01\x00\x01\x00\x80\xff\x00", 13);
    Hit([] { BM::GoogleAnalytics::LogScreen("Title"); }, pixel);
    // Hit returns once the reply is written, and the client may still have to read it.
    EXPECT_TRUE(TestClock::RunUntil([&] { return log.Holds("status:200\nlength:13"); }, 5))
        << log.lines.join('\n').toStdString();
    EXPECT_FALSE(log.Holds("GIF89a"));
}

TEST_F(Analytics, AttributionGetsTheClientIdMilestonesAndPurchases) {
    BM::AppsFlyerManager::Initialize();
    EXPECT_TRUE(Journal().contains("user " + BM::GoogleAnalytics::DeviceUniqueIdentifier()));

    for (int stage = 1; stage <= 350; ++stage) Attribution::TsumeStageCleared(stage);
    // 14 of the 350 stages are milestones, and the lines marked attribution-2 must be just as
    // many.
    EXPECT_EQ(Journal().count("event 1te_"), 14);
    EXPECT_EQ(Journal().count("attribution-2: event"), 14);

    Attribution::Purchase("USD", 4.99, "t1");
    EXPECT_TRUE(Journal().contains("af_purchase af_currency=USD af_revenue=4.99 af_quantity=1"));
    EXPECT_TRUE(Journal().contains("4.99 JPY t1"));
}

TEST_F(Analytics, AReturnVisitCountsOnceBetweenEightAndThirtyTwoHours) {
    const DateTime first(2026, 4, 15, 10, 0, 0);
    // Both limits are inclusive: 480 minutes are 8 hours and 1,920 are 32, while one minute less
    // or more gives no event.
    const std::pair<int, int> eventsByMinutes[] = {{479, 0}, {480, 1}, {1920, 1}, {1921, 0}};
    for (const auto& [minutes, events] : eventsByMinutes) {
        // Each case starts as a first visit: the stored measurement and the journal of the case
        // before are removed.
        ContinuousMeasurement({}, {}, "Login_8_24").Delete();
        QFile::remove(Desktop::JournalPath());
        // The third launch repeats the time of the second, so an event that could fire twice would
        // be counted twice.
        for (const DateTime launch : {first, first.AddMinutes(minutes), first.AddMinutes(minutes)}) {
            Clock::SetNow(launch);
            StartAnalytics("user");
            FrameLoop::Instance().RunFrame(0);
            FrameLoop::Instance().RunFrame(0);
        }
        EXPECT_EQ(Journal().count("event login"), 3);
        EXPECT_EQ(Journal().count("event Login_8_24"), events) << minutes;
    }
}

TEST_F(Analytics, TheReferrerIsTriedOnceAtTheFirstLaunchWithANetwork) {
    const auto launch = [&] {
        BM::InstallReferrer::Initialize("user");
        TestClock::RunFrames(20);
        // The log is never cleared, so the count runs on over the launches. 0, 1, 1 means that the
        // launch without a network did not use up the one attempt and that the third launch made
        // none.
        return log.errors.count("通信失敗");
    };
    Http::SetReachable(false);
    EXPECT_EQ(launch(), 0);
    Http::SetReachable(true);
    EXPECT_EQ(launch(), 1);
    EXPECT_EQ(launch(), 1);
}
