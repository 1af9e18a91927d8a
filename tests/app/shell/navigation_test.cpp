/*
 * Starts the game through Player and checks the timing of start-up, scene changes with their fades
 * and history, error dialogs, the loading overlay, queued logging and the bars beside the canvas.
 * The Navigation tests begin on Title and have two extra scenes, A and B, to move between. The
 * StartUp tests build their own player, because one of them must set the server and the clock
 * beforehand.
 */
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTcpServer>
#include <QThread>
#include <thread>

#include "app/shell/error_code_manager.h"
#include "app/shell/main_manager.h"
#include "app/shell/scene_changer.h"
#include "app/shell/scene_loader.h"
#include "app/shell/screen_fade_manager.h"
#include "platform/camera.h"
#include "platform/clock.h"
#include "tests/support/player.h"

namespace {

TEST(StartUp, ReachesTheTitleAtOnceWhenTheServerIsDown) {
    Player player;
    player.WaitUntil([&] { return player.Scene() == "Title"; });
    EXPECT_NEAR(Clock::Time(), 0.45, 0.05);
}

TEST(StartUp, WaitsTenSecondsForAServerThatHangs) {
    // Listens but never answers, so a request to it can end only by running out of time.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    TestProfile::UseServer(silent.serverPort(), TestProfile::kClosedPort);
    TestClock::holdsForPendingWork = false;
    Player player;
    player.WaitUntil([&] { return player.log.Holds("MainManagerの通信: TimeOut"); });
    // The limit of ten seconds comes on top of the 0.45 s that the start takes when the server is
    // down: 10 + 0.45.
    EXPECT_NEAR(Clock::Time(), 10.45, 0.06);
    // The condition runs frames before it looks, so each check also moves the game on.
    EXPECT_TRUE(TestClock::AwaitInRealTime([&] {
        TestClock::RunFrames();
        return player.Scene() == "Title";
    }));
}

class Navigation : public testing::Test {
protected:
    Navigation() {
        for (const char* name : {"A", "B"}) {
            // Both names load the same file, so only the scene name tells A from B.
            Scenes::Instance().AddScene(name, QUrl::fromLocalFile(SourcePath("tests/app/shell/Panels.qml")));
        }
    }
    // Waits for the scene to arrive, since a second change requested straight after the first
    // would be dropped.
    void Go(const QString& scene) {
        SceneChanger::SceneChangeStart(scene);
        player.WaitForScene(scene);
    }
    static double Darkness() { return ScreenFadeManager::Instance().Coverage(); }

    Player player{{.scene = "Title"}};
};

TEST_F(Navigation, GoesBackThroughItsHistoryWithTheMusicPlayingOn) {
    Go("A");
    Go("B");
    SceneChanger::SceneBack();
    player.WaitForScene("A");
    SceneChanger::SceneBack();
    player.WaitForScene("Title");
    // Four scene changes, one of them back to Title, and the list still holds a single tune: none
    // of them added an entry.
    EXPECT_EQ(player.music, QStringList{"BGM_Title"});
}

TEST_F(Navigation, FadesOutForTheGivenTimeAndDropsRequestsMeanwhile) {
    SceneChanger::SceneChangeStart("A", 0.6f);
    SceneChanger::SceneChangeStart("B");
    player.Wait(0.3);
    // Halfway through the fade: 0.3 s of 0.6 s gives 0.5.
    EXPECT_NEAR(Darkness(), 0.5, 0.05);
    player.Wait(0.25);
    // At 0.55 s the fade out is not over, so the old scene must still be there. The new one may
    // take until 0.7 s.
    EXPECT_EQ(player.Scene(), "Title");
    player.WaitUntil([&] { return player.Scene() == "A"; }, 0.15);
    player.Wait(0.1);
    EXPECT_NEAR(Darkness(), 0.4, 0.1);
    // The dropped request still leaves its name here, so NowSceneName can differ from the scene
    // that is shown.
    EXPECT_EQ(SceneChanger::NowSceneName, "B");
}

TEST_F(Navigation, ASceneThatFailsToLoadGivesTheOldOneBack) {
    SceneChanger::SceneChangeStart("Nowhere");
    player.Wait(0.6);
    EXPECT_EQ(Darkness(), 0);
    // removeIf returns how many lines it took out, so this asserts exactly one error about the
    // missing scene and clears it from the log in one step.
    EXPECT_EQ(player.log.errors.removeIf([](const QString& line) { return line.contains("Nowhere"); }), 1);
    // A further change must still be accepted after the failure.
    Go("A");
}

TEST_F(Navigation, TheSmallLoaderRunsOnlyTheLastWaitingChange) {
    QStringList loaded;
    QObject::connect(&Scenes::Instance(), &Scenes::sceneLoaded, [&](const QString& name) { loaded << name; });
    SceneChange::FadeInOutAsync("A");
    // A is already under way here. The change to B waits, then FadeInOut(0), which leads to Title,
    // takes its place. The asynchronous request for B that follows neither runs nor replaces the
    // waiting one, hence A and then Title.
    SceneChange::FadeInOut("B");
    SceneChange::FadeInOut(0);
    SceneChange::FadeInOutAsync("B");
    player.WaitUntil([] { return !SceneLoader::IsActive(); }, 2);
    EXPECT_EQ(loaded, QStringList({"A", "Title"}));
}

TEST_F(Navigation, ErrorDialogsStackAndLeadToTheTitle) {
    Go("A");
    ErrorCodeManager::OpenDialog(E1, "");
    ErrorCodeManager::OpenDialog(E14, "");
    EXPECT_TRUE(player.Reads("Error Code : 14"));
    // Each open dialog has its own "ok", so the search starts from the parent they share and takes
    // the last, that of the dialog on top.
    player.Tap(player.Find("errorDialog")->parentItem()->findChildren<QQuickItem*>("ok").last());
    player.WaitForScene("Title");
}

TEST_F(Navigation, TheLoadingOverlayGivesUpAfterThirtySeconds) {
    MainManager::ShowLoading(true);
    // The two waits bracket the limit: still shown at 29.9 s, gone at 30.1 s.
    player.Wait(29.9);
    EXPECT_TRUE(player.Sees("loading"));
    player.Wait(0.2);
    EXPECT_FALSE(player.Sees("loading"));
}

}  // namespace

TEST(StartUp, OtherThreadsLogThroughTheQueueThatEachFrameEmpties) {
    Player player;
    player.WaitForScene("Title");
    QStringList lines, errors;
    const auto listening = Log::Listen([&](Log::Level level, const QString& line) {
        // The listener fills plain lists without a lock, so it has to be called on the main
        // thread, whichever thread wrote the line.
        EXPECT_EQ(QThread::currentThread(), qApp->thread()) << line.toStdString();
        (level == Log::Level::Error ? errors : lines).append(line);
    });
    std::thread([] {
        MainManager::Log.Enqueue("from a worker");
        MainManager::Log.EnqueueError("it failed");
        MainManager::Log.Enqueue("half@way");
    }).join();
    // The worker has been joined, so its lines are queued, but no frame has run yet to deliver
    // them.
    EXPECT_FALSE(lines.contains("from a worker"));
    player.Wait(0.05);
    EXPECT_TRUE(lines.contains("from a worker"));
    // "half@way" went in through Enqueue, yet it arrives as an error with the @ removed, after "it
    // failed" as in the queue.
    EXPECT_EQ(errors.filter(QRegularExpression("^(it failed|halfway)$")),
              (QStringList{"it failed", "halfway"}));
}

TEST(StartUp, TheBarsBesideTheCanvasCarryTheBackdropFromTheTitleOn) {
    Player player;
    player.WaitForScene("Title");
    const QList<QQuickItem*> screen = player.Game().Window().contentItem()->childItems();
    const auto found = std::ranges::find(screen, "barBackdrop", &QObject::objectName);
    ASSERT_NE(found, screen.end());
    const auto* backdrop = qobject_cast<SceneObject*>(*found);
    EXPECT_TRUE(backdrop->IsActive());
    EXPECT_EQ(backdrop->size(), Camera::Main()->ScreenSize());
    const QRectF viewport = Camera::Main()->Viewport();
    // The backdrop shows when the viewport leaves bars on one pair of sides: a height of 0.8 from
    // 0.1 leaves a tenth above and below. With margins on all four sides, the last case, it must
    // hide.
    for (const auto& [shown, fractions] : {std::pair{true, QRectF(0, 0.1, 1, 0.8)},
                                           {true, QRectF(0.1, 0, 0.8, 1)},
                                           {false, QRectF(0.1, 0.1, 0.8, 0.8)}}) {
        Camera::Main()->SetViewport(fractions);
        player.Wait(0.05);
        EXPECT_EQ(backdrop->IsActive(), shown);
    }
    Camera::Main()->SetViewport(viewport);
}
