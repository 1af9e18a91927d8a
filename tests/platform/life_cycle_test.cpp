/*
 * Runs a small scene of probes and checks when their life-cycle events come, and what survives a
 * scene change, a failure or a quit. Each `Probe` writes its events to the shared `trace`, and the
 * fixture's `Trace` hands them out and empties it, so an expectation covers just what happened
 * since the last call. Frames move only when a test runs them through `TestClock` or
 * `player.Wait`, while signals and sockets are awaited in real time.
 */
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <csignal>
#include <thread>

#include "platform/http.h"
#include "platform/scenes.h"
#include "platform/social_task.h"
#include "platform/views/animator_view.h"
#include "tests/support/player.h"

namespace {
// Lies outside the probes because they still write to it while they are being destroyed.
QStringList trace;
}

class Probe : public Behaviour {
    Q_OBJECT

public:
    // Counts once a frame and ends itself through `counting`, so the handle from `Run` must be
    // stored there before the count reaches `stopAt`. With `stopAt` at 0 it goes on, as the first
    // value compared is 1.
    Routine Count() {
        for (;; co_await NextFrame()) {
            if (++counted == stopAt) counting.Stop();
        }
    }

    RoutineHandle counting;
    int counted = 0;
    int stopAt = 0;
    bool throws = false;

private:
    void Note(const char* event) { trace << objectName() + ':' + event; }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Step(float) override {
        if (throws) throw std::runtime_error("broken step");
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
};

REGISTER_QML_TYPE(Probe)

namespace {

class LifeCycle : public testing::Test {
protected:
    QString Trace() { return std::exchange(trace, {}).join(' '); }
    void Reload() {
        // The load is only requested here; the frame that follows carries it out.
        Scenes::Instance().Load("Probes");
        TestClock::RunFrames();
    }

    // What the last test's probes wrote as they were destroyed is no part of this one's trace.
    struct FreshTrace {
        FreshTrace() { trace.clear(); }
    } freshTrace;
    // Must stay below `freshTrace`: members are built in order, and loading the scene already
    // writes the first events, which the clearing would wipe out.
    Player player{{.scene = "platform/Probes.qml", .bare = true}};
};

TEST_F(LifeCycle, AllWakeBeforeAnyStartsAndHiddenOnesStartWhenShown) {
    EXPECT_EQ(Trace(), "a:awake a:enable b:awake b:enable hidden:awake a:start b:start");
    player.Find<Probe>("hidden")->SetActive(true);
    player.Find<Probe>("b")->SetActive(false);
    TestClock::RunFrames(2);
    // Enabling and disabling are noted within `SetActive` itself, in the order of the calls, while
    // the start waits for a frame.
    EXPECT_EQ(Trace(), "hidden:enable b:disable hidden:start");
}

TEST_F(LifeCycle, MinimisingPausesAndClosingQuits) {
    Trace();
    player.Game().Window().setWindowState(Qt::WindowMinimized);
    player.Game().Window().setWindowState(Qt::WindowNoState);
    player.Game().Window().close();
    // The hidden probe has woken but hears neither pause nor quit. Each event reaches both shown
    // probes before the next one begins.
    EXPECT_EQ(Trace(), "a:pause b:pause a:resume b:resume a:quit b:quit");
}

// A signal to end runs the steps of quitting, as closing the window does; only once, as there.
TEST_F(LifeCycle, SigtermAndSigintQuitAsClosingDoes) {
    Trace();
    for (const int signal : {SIGTERM, SIGINT}) {
        // The process has to outlive the first signal to get to the second, and the second adds no
        // further quit to the trace.
        std::raise(signal);
        EXPECT_TRUE(TestClock::AwaitInRealTime([this] { return player.Game().HasQuit(); }, 5.0));
    }
    EXPECT_EQ(Trace(), "a:quit b:quit");
}

TEST_F(LifeCycle, CopiesGoWithTheirSceneAndKeptObjectsStay) {
    auto* prototype = player.Find("a")->property("prototype").value<QQmlComponent*>();
    // The copy hangs below "a", so it has to go when the scene of "a" does. QPointer turns null
    // once its object is deleted, which is how the checks below see it.
    const QPointer copy = Scenes::Instantiate<Probe>(prototype, player.Find("a"));
    copy->SetLocalPosition({30, 40});
    const QPointer clone = BM::SceneObjectExtensions::Clone(copy.data());
    EXPECT_EQ(clone->WorldPosition(), QPointF(30, 40));
    Scenes::Destroy(clone, 0.5);
    player.Wait(0.6);
    EXPECT_FALSE(clone);

    const QPointer kept = Scenes::Create<Probe>("kept");
    Scenes::KeepAcrossScenes(kept);
    Reload();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(kept);
}

TEST_F(LifeCycle, AHeldSceneWaitsAndAMissingOneLeavesTheOld) {
    const QPointer old = player.Find("a");
    Scenes::Instance().Load("Nowhere");
    TestClock::RunFrames();
    // The missing scene costs exactly one error, which is taken out of the record here.
    EXPECT_EQ(std::exchange(player.log.errors, {}).size(), 1);

    const auto load = Scenes::Instance().LoadAsync("Probes");
    // Holds the change back: loading gets as far as `kLoaded` and stays there, with the old scene
    // alive, until this is set to true.
    load->allowSceneActivation = false;
    player.Wait(1);
    EXPECT_TRUE(old);
    EXPECT_EQ(load->Progress(), SceneLoad::kLoaded);
    load->allowSceneActivation = true;
    TestClock::RunFrames();
    EXPECT_TRUE(load->IsDone() && !old);
}

TEST_F(LifeCycle, AFailingStepOrActionEndsOnlyItself) {
    auto* b = player.Find<Probe>("b");
    player.Find<Probe>("a")->throws = true;
    b->stopAt = 3;
    b->counting = b->Run(b->Count());
    int actions = 0;
    std::thread([&] {
        SocialTask::Run([] { throw std::runtime_error("broken action"); });
        // The inner action is queued only when the outer one runs, so it falls into a later frame:
        // none is counted after the first frame, one after four more.
        SocialTask::Run([&] { SocialTask::Run([&] { ++actions; }); });
    }).join();
    TestClock::RunFrames();
    EXPECT_EQ(actions, 0);
    TestClock::RunFrames(4);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(b->counted, 3);
    // The step of "a" fails in each of the five frames and the broken action once: 5 + 1 = 6. An
    // error therefore does not switch the probe's later steps off.
    EXPECT_EQ(std::exchange(player.log.errors, {}).size(), 6);
}

TEST_F(LifeCycle, ASceneMayEndWhileItsRoutineWaitsAndItsRequestIsOut) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QString url = QString("http://127.0.0.1:%1/").arg(server.serverPort());
    auto* b = player.Find<Probe>("b");
    const RoutineHandle counting = b->Run(b->Count());
    std::optional<Http::Response> response;
    // The inner callback holds a bare pointer to `b`, which is gone when the reply comes.
    // `WhileAlive` turns the call into nothing then, whereas the outer callback still runs and
    // stores the reply.
    Http::Post(url, {{"name", "a+b 松"}}, [&, onScreen = b->WhileAlive([b] { ++b->counted; })](auto& reply) {
        response = reply;
        onScreen();
    });

    // Lets the frame in `Reload` pass while the request is still open, as the server answers only
    // further down. It is set back before the last frame, which has to deliver the reply.
    TestClock::holdsForPendingWork = false;
    Reload();
    EXPECT_FALSE(counting.IsRunning());
    ASSERT_TRUE(TestClock::AwaitInRealTime([&] { return server.hasPendingConnections(); }));
    QTcpSocket* client = server.nextPendingConnection();
    QByteArray request;
    // The request may come in pieces, so they are gathered until the form is complete. '+' is sent
    // as %2B, the space as %20 and 松 as its three UTF-8 bytes.
    ASSERT_TRUE(TestClock::AwaitInRealTime(
        [&] { return (request += client->readAll()).endsWith("name=a%2Bb%20%E6%9D%BE"); }));
    client->write("HTTP/1.1 500 Broken\r\nContent-Length: 2\r\n\r\nno");
    TestClock::holdsForPendingWork = true;
    TestClock::RunFrames();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 500);
    EXPECT_FALSE(response->error.isEmpty());
}

TEST_F(LifeCycle, AnimationsAndTimersFollowTheFrameClock) {
    int ends = 0;
    QObject::connect(player.Find<AnimatorView>("animator"), &AnimatorView::finished, [&] { ++ends; });
    player.Wait(1);
    EXPECT_NEAR(player.Find("a")->opacity(), 0.5, 0.02);
    // Brings the time to 59.5 seconds, and the next wait to 60.5, so the timer has to fire between
    // the two.
    player.Wait(58.5);
    EXPECT_FALSE(player.Find("a")->property("timerFired").toBool());
    player.Wait(1);
    EXPECT_TRUE(player.Find("a")->property("timerFired").toBool());
    EXPECT_EQ(ends, 1);
}

}  // namespace

#include "life_cycle_test.moc"
