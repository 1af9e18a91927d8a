// The screens, drawn by the software renderer.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QProcess>
#include <QQuickWindow>

#include "benchmarks/the_game.h"
#include "platform/scenes.h"
#include "rewards/avatar/avatar_item.h"

namespace {

void Show(const QString& scene) {
    Player& game = TheGame();
    Scenes::Instance().Load(scene);
    game.Wait(TestClock::kFrame);
}

double ResidentMegabytes() {
    QFile status("/proc/self/statm");
    status.open(QFile::ReadOnly);
    return status.readAll().split(' ')[1].toDouble() * 4096 / 1e6;
}

void LaunchToTitle(benchmark::State& state) {
    for (auto _ : state) {
        const QTemporaryDir profile;
        TestProfile::WriteServerAddress(profile.path());
        QProcess game;
        game.setProcessChannelMode(QProcess::MergedChannels);
        game.start(BuildPath("bin/shogi"), {"--data-dir", profile.path(), "--verbose"});
        for (QByteArray log; !log.contains("The scene Title is up") && game.waitForReadyRead();)
            log += game.readAll();
        game.kill();
        game.waitForFinished();
    }
}
BENCHMARK(LaunchToTitle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Up to its first picture. The files have been read by then, as the game does behind its title, and the
// backdrop has been drawn, as the start scene draws it before any other scene opens.
void FirstSceneLoad(benchmark::State& state) {
    TheGame();
    const RoutineHandle reading = FrameLoop::Instance().Runner().Run(Scenes::Instance().PreloadAll());
    TheGame().WaitUntil([&] { return !reading.IsRunning(); });
    TheGame().Wait(TestClock::kFrame);
    state.SetLabel(kTourScenes[state.range()].toStdString());
    for (auto _ : state) Show(kTourScenes[state.range()]);
}
BENCHMARK(FirstSceneLoad)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->DenseRange(0, kTourScenes.size() - 1);

void FiveHundredSceneChanges(benchmark::State& state) {
    const auto tour = [](int changes) {
        for (int change = 0; change < changes; ++change) Show(kTourScenes[change % kTourScenes.size()]);
        Show("Title");
        TheGame().log.lines.clear();
        TheGame().log.errors.clear();
    };
    tour(100);
    state.counters["MB before"] = ResidentMegabytes();
    for (auto _ : state) tour(500);
    state.counters["MB after"] = ResidentMegabytes();
}
BENCHMARK(FiveHundredSceneChanges)->Unit(benchmark::kSecond)->Iterations(1);

// Without drawing; 50 ms would be 5% of a core.
void OneSecondOfTheIdleTitle(benchmark::State& state) {
    Show("Title");
    TestClock::RunSeconds(2);
    for (auto _ : state) TestClock::RunSeconds(1);
}
BENCHMARK(OneSecondOfTheIdleTitle)->Unit(benchmark::kMillisecond);

void OneFrameOfAScrollingPartGrid(benchmark::State& state) {
    constexpr double kFlickPerFrame = 60;
    Show("AvatarShop");
    QQuickItem* grid = TheGame().Find("catalog");
    for (auto _ : state) {
        grid->setProperty("contentY", grid->property("contentY").toDouble() + kFlickPerFrame);
        TheGame().Wait(TestClock::kFrame);
    }
}
BENCHMARK(OneFrameOfAScrollingPartGrid)->Unit(benchmark::kMillisecond)->Iterations(200);

void OneHundredAvatars(benchmark::State& state) {
    Show("Setting");
    for (auto _ : state) {
        for (int place = 0; place < 100; ++place) {
            auto* avatar = Scenes::Create<AvatarItem>("avatar");
            avatar->setSize({180, 180});
            avatar->setPosition({place % 10 * 100.0, place / 10 * 180.0});
            avatar->Initialize(AvatarData::Random());
        }
        TheGame().Wait(0);
    }
}
BENCHMARK(OneHundredAvatars)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
