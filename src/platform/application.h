#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QSize>
#include <QTimer>
#include <memory>

#include "platform/audio.h"

class Input;
class QQmlEngine;
class QQuickWindow;
class QScreen;
class Scenes;

// The window and what lives as long as it does: the canvas, the scenes, input and sound.
class Application : public QObject {
    Q_OBJECT

public:
    // Call before the QGuiApplication is made.
    static void PrepareProcess();
    // The window's size on that screen at the start.
    static QSize FittingSize(const QScreen& screen);

    explicit Application(std::unique_ptr<AudioOutput> audio);
    ~Application() override;
    static Application& Instance();

    // Shows the window and runs frames by the machine's clock until the game quits.
    void Run();

    // Tells every behaviour, flushes the preferences and ends Run. Closing the window, SIGTERM and SIGINT do
    // the same.
    void Quit();
    bool HasQuit() const { return hasQuit; }

    // Paused means minimised or suspended, never a mere loss of focus. No frames run meanwhile.
    void SetPaused(bool value);
    bool IsPaused() const { return paused; }

    QQuickWindow& Window() { return *window; }
    QQmlEngine& Engine() { return *engine; }
    AudioOutput& Audio() { return *audio; }

    int targetFrameRate = 60;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void HearEndSignals();
    void RunTimedFrame();

    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<Input> input;
    std::unique_ptr<Scenes> scenes;
    QTimer frameTimer;
    QElapsedTimer runTime;
    std::chrono::nanoseconds lastFrame{};
    std::chrono::nanoseconds nextFrame{};
    bool paused = false;
    bool hasQuit = false;
};
