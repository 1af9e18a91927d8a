#pragma once

#include <QObject>
#include <optional>

// Holds off the desktop's screen saver while the player wants the screen kept awake and the game is in front,
// through the freedesktop ScreenSaver service on the session bus. Where no such service answers it says so
// once in the log, and the desktop keeps its own settings. Main thread only.
class ScreenSaver : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kService = "org.freedesktop.ScreenSaver";
    static constexpr const char* kPath = "/org/freedesktop/ScreenSaver";

    static ScreenSaver& Instance();

    // The player's setting.
    void SetKeepAwake(bool on);
    // False while the game is minimised or suspended.
    void SetInFront(bool inFront);
    // On quitting: lets the screen saver go for good, and waits a moment for the service to hear it.
    void Release();

    // The service has granted the hold and it has not been let go.
    bool IsHolding() const { return cookie.has_value(); }

private:
    ScreenSaver() = default;

    bool Wanted() const { return keepAwake && inFront && !released; }
    void Follow();
    void Hold();
    void LetGo(bool wait);
    void ReportUnanswered(const QString& why);

    bool keepAwake = false;
    bool inFront = true;
    bool released = false;
    bool asking = false;
    bool reportedUnanswered = false;
    std::optional<uint> cookie;
};
