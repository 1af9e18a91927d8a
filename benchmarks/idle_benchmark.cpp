// Screens left alone in a real window, each frame drawn as the game draws it: on a machine without a graphics
// card, by the processor. Each figure is the percentage of one core that a second of the screen costs, and
// the share of its frames that were drawn; "MB" is the resident memory after a tour of all scenes that open
// without a record. The server runs in the same process. Without a display it starts Xvfb for itself.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include "benchmarks/idle_window.h"
#include "benchmarks/the_game.h"
#include "platform/application.h"
#include "platform/scenes.h"
#include "tests/support/player.h"
#include "tests/support/test_server.h"

namespace {

constexpr double kSettleSeconds = 2;
constexpr double kMeasuredSeconds = 4;
constexpr int kFramesASecond = 60;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double ResidentMegabytes() {
    QFile status("/proc/self/statm");
    status.open(QFile::ReadOnly);
    return status.readAll().split(' ')[1].toDouble() * 4096 / 1e6;
}

void Report(const QString& name, double value) {
    std::printf("%s %.1f\n", qPrintable(name), value);
    std::fflush(stdout);
}

// Runs frames in real time and draws after a frame only what asked to be drawn, as the game does; the test's
// player would draw every frame.
class DrawingOnRequest : public QObject {
public:
    explicit DrawingOnRequest(Player& player) : player(player) {
        QQuickWindow& window = player.Game().Window();
        window.installEventFilter(this);
        connect(
            &window, &QQuickWindow::afterRendering, this, [this] { ++drawn; }, Qt::DirectConnection);
    }

    int drawn = 0;

    // Takes as long as a frame of the game, in which the window's timers run.
    void RunFrame() {
        const QDeadlineTimer frameEnd(std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesASecond);
        TestClock::RunFrames(1);
        QEventLoop rest;
        QTimer::singleShot(frameEnd.remainingTime(), Qt::PreciseTimer, &rest, &QEventLoop::quit);
        rest.exec();
        if (!std::exchange(requested, false)) return;
        const QScopedValueRollback allow(drawing, true);
        player.Wait(0);
    }

private:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::UpdateRequest || drawing) return false;
        requested = true;
        return true;
    }

    Player& player;
    bool requested = true;
    bool drawing = false;
};

// Prints the share and how many of its frames were drawn.
void Measure(const QString& screen, DrawingOnRequest& frames) {
    for (int frame = 0; frame < kSettleSeconds * kFramesASecond; ++frame) frames.RunFrame();
    const double before = CpuSeconds();
    const int drawnBefore = frames.drawn;
    constexpr int kFrames = kMeasuredSeconds * kFramesASecond;
    for (int frame = 0; frame < kFrames; ++frame) frames.RunFrame();
    Report(screen + '%', (CpuSeconds() - before) / kMeasuredSeconds * 100);
    Report(screen + "Drawn%", (frames.drawn - drawnBefore) * 100.0 / kFrames);
}

// Starts Xvfb when there is no display, and ends it with the benchmark.
class Display {
public:
    Display() {
        if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
            name = qEnvironmentVariable("DISPLAY");
            return;
        }
        server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1200x2000x24", "-nolisten", "tcp"});
        if (!server.waitForReadyRead(10'000)) throw std::runtime_error("Xvfb did not start");
        name = ':' + QString::fromLatin1(server.readLine().trimmed());
    }
    ~Display() {
        server.terminate();
        server.waitForFinished();
    }

    QString name;

private:
    QProcess server;
};

void IdleScreensInAWindow(benchmark::State& state) {
    for (auto _ : state) {
        const Display display;
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display.name);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(BuildPath("bin/shogi-bench"), {kIdleScreensOption});
        if (!child.waitForFinished(300'000) || child.exitCode() != 0) {
            state.SkipWithError("the windowed game failed");
            return;
        }
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() == 2) state.counters[words[0].toStdString()] = words[1].toDouble();
        }
    }
}
BENCHMARK(IdleScreensInAWindow)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int RunIdleScreens(int& argc, char** argv) {
    const QTemporaryDir home;
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("LC_ALL", "C.UTF-8");
    for (const char* folder : {"XDG_RUNTIME_DIR", "XDG_DATA_HOME"}) qputenv(folder, home.path().toUtf8());
    Application::PrepareProcess();
    const QGuiApplication process(argc, argv);
    try {
        TestServer server;
        server.StartEvent();
        Player player({.locale = "en_US"});
        QQuickWindow& window = player.Game().Window();
        window.resize(Application::FittingSize(*window.screen()));
        player.WaitForScene("Title");
        player.WaitFor("ticker");
        DrawingOnRequest frames(player);
        Measure("Title", frames);
        for (const char* scene : {"NormalGame", "StageSelect", "AvatarShop", "Setting"}) {
            Scenes::Instance().Load(scene);
            player.WaitForScene(scene);
            Measure(scene, frames);
        }
        for (const QString& scene : kTourScenes) {
            Scenes::Instance().Load(scene);
            player.WaitForScene(scene);
        }
        player.Wait(1);
        Report("MB", ResidentMegabytes());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
