#include "platform/application.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QScreen>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <csignal>
#include <stdexcept>

#include "platform/camera.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/log_queue.h"
#include "platform/pending_work.h"
#include "platform/preferences.h"
#include "platform/scenes.h"
#include "platform/screen_saver.h"

using namespace std::chrono_literals;

namespace {

constexpr double kShareOfDesktop = 0.9;
constexpr QSize kSmallestWindow{270, 480};
constexpr auto kLongestFarewell = 2s;

Application* instance = nullptr;

// A signal to end arrives here, to be read by the event loop; a handler may do little more than write.
int endSignalPipe[2] = {-1, -1};

void TellEndSignal(int /*signal*/) {
    const char mark = 1;
    [[maybe_unused]] const auto written = ::write(endSignalPipe[0], &mark, 1);
}

// Whether OpenGL runs on a graphics card, rather than on the processor as a rasteriser such as llvmpipe.
bool HasGraphicsCard() {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // Without a render node there is no card, and asking OpenGL would load the rasteriser for nothing.
    if (QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty()) return false;
#endif
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) return false;
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    const QByteArray renderer = QByteArray(name ? name : "").toLower();
    context.doneCurrent();
    return !renderer.isEmpty() && !renderer.contains("llvmpipe") && !renderer.contains("softpipe") &&
           !renderer.contains("software");
}

// Drawn by the processor, OpenGL redraws the whole window whenever anything moves, while the software
// renderer redraws only what changed: a ticker or a pulsing mark then costs next to nothing. A renderer
// chosen by QT_QUICK_BACKEND stays.
std::unique_ptr<QQuickWindow> MakeWindow() {
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && !HasGraphicsCard())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return std::make_unique<QQuickWindow>();
}

// Lets the uploads that quitting started leave the machine.
void AwaitPendingWork() {
    for (const QDeadlineTimer limit(kLongestFarewell); PendingWork::Any() && !limit.hasExpired();) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
}

}  // namespace

QSize Application::FittingSize(const QScreen& screen) {
    const QSizeF room = QSizeF(screen.availableSize()) * kShareOfDesktop;
    return Camera::kCanvasSize.scaled(room.boundedTo(Camera::kCanvasSize), Qt::KeepAspectRatio).toSize();
}

void Application::PrepareProcess() {
    // The threaded render loop would take the animations away from the frame loop's clock.
    qputenv("QSG_RENDER_LOOP", "basic");
    // The frame timer sets the pace; waiting for the display as well would halve it.
    QSurfaceFormat format;
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    QCoreApplication::setApplicationName("matsukaze-shogi");
    QCoreApplication::setApplicationVersion(Device::AppVersion());
    // A write past a file-size limit fails as on a full disk, which every writer handles, rather than ending
    // the game.
    std::signal(SIGXFSZ, SIG_IGN);
    // Qt's cache of compiled QML keeps the files that a full disk or a file-size limit cut, and its loader
    // trusts them: the game would crash at every start after. A start to the title takes no longer without
    // it (within the spread of some 650 ms), so there is none, and the one that an earlier version left goes.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/qmlcache").removeRecursively();
}

Application::Application(std::unique_ptr<AudioOutput> output)
    : audio(std::move(output)), engine(std::make_unique<QQmlEngine>()), window(MakeWindow()) {
    instance = this;
    Clock::Restart();
    ScreenSaver::Instance().Reset();
    QmlTypes::RegisterAll();
    engine->addImportPath("qrc:/qml");

    window->setTitle(Device::ProductName());
    window->setColor(Qt::black);
    window->setMinimumSize(kSmallestWindow);
    window->resize(FittingSize(*window->screen()));
    window->contentItem()->setSize(window->size());
    window->installEventFilter(this);

    auto* camera = new Camera(window->contentItem());
    input = std::make_unique<Input>(window.get());
    scenes = std::make_unique<Scenes>(engine.get(), camera);
    Scenes::Create<AdjustAspect>("AdjustAspect", camera);

    const auto followVisibility = [this] {
        SetPaused(window->windowStates().testFlag(Qt::WindowMinimized) ||
                  QGuiApplication::applicationState() == Qt::ApplicationSuspended);
    };
    connect(window.get(), &QWindow::windowStateChanged, this, followVisibility);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, followVisibility);

    HearEndSignals();

    frameTimer.setSingleShot(true);
    frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer, &QTimer::timeout, this, &Application::RunTimedFrame);
}

// SIGTERM and SIGINT end the game as closing its window does.
void Application::HearEndSignals() {
    if (endSignalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, endSignalPipe) != 0)
        return;
    auto* const notifier = new QSocketNotifier(endSignalPipe[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char mark = 0;
        [[maybe_unused]] const auto read = ::read(endSignalPipe[1], &mark, 1);
        Quit();
    });
    struct sigaction action {};
    action.sa_handler = TellEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

Application::~Application() {
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, SIG_DFL);
    FrameLoop::Instance().Dispose(&FrameLoop::Instance().Runner());
    scenes.reset();
    // What the threads stopped on the way wrote belongs to this run's log, not to a later one's.
    LogQueue::Shared().Drain();
    instance = nullptr;
}

Application& Application::Instance() {
    if (!instance) throw std::logic_error("the game has no window");
    return *instance;
}

void Application::Run() {
    window->show();
    runTime.start();
    frameTimer.start(0);
    if (!hasQuit) QGuiApplication::exec();
    Quit();
    window->hide();
    AwaitPendingWork();
    // The replies to the uploads of the quit, which no frame takes, are written down as a frame would.
    FrameLoop::Instance().RunPosted();
    LogQueue::Shared().Drain();
}

void Application::RunTimedFrame() {
    if (paused || hasQuit) return;
    const std::chrono::nanoseconds now(runTime.nsecsElapsed());
    FrameLoop::Instance().RunFrame(
        std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
    const std::chrono::nanoseconds after(runTime.nsecsElapsed());
    nextFrame = std::max(nextFrame + std::chrono::nanoseconds(1s) / targetFrameRate, after);
    frameTimer.start(std::chrono::ceil<std::chrono::milliseconds>(nextFrame - after));
}

void Application::SetPaused(bool value) {
    if (hasQuit || std::exchange(paused, value) == value) return;
    audio->SetMuted(paused);
    ScreenSaver::Instance().SetInFront(!paused);
    FrameLoop::Instance().TellPause(paused);
    (void)Preferences::Flush();  // what is kept was committed; the rest are marks, and a failure is logged
    if (!paused && runTime.isValid()) frameTimer.start(0);
}

void Application::Quit() {
    if (std::exchange(hasQuit, true)) return;
    audio->SetMuted(true);
    ScreenSaver::Instance().Release();
    FrameLoop::Instance().TellQuit();
    // No frame follows to write what the quit handlers queued.
    LogQueue::Shared().Drain();
    (void)Preferences::Flush();  // what is kept was committed; the rest are marks, and a failure is logged
    if (runTime.isValid()) QCoreApplication::exit();
}

bool Application::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::Close) Quit();
    return false;
}

#include "moc_application.cpp"
