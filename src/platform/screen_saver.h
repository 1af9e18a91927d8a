#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <optional>

class QDBusPendingCallWatcher;

// Holds off the desktop's screen saver while the player wants the screen kept awake and the game is in front,
// through the freedesktop ScreenSaver service on the session bus. Where no such service answers it says so
// once in the log, and the desktop keeps its own settings. Main thread only.
class ScreenSaver : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kService = "org.freedesktop.ScreenSaver";
    static constexpr const char* kPath = "/org/freedesktop/ScreenSaver";
    // How long the service may take to grant a hold before the log says that none answers. A grant that comes
    // later still holds the screen, and the log says so.
    static constexpr int kAnswerMilliseconds = 5000;
    // How long quitting waits for the release, after it has waited as long as a request is given to be
    // answered for a grant still to come. A grant that comes later than that finds the game gone, and holds
    // the screen until the service notices that its client has left; one that never does keeps it for good.
    static constexpr int kQuitMilliseconds = 1000;

    static ScreenSaver& Instance();

    // A new run of the game: what an earlier one held is let go, and its setting and reports are forgotten.
    void Reset();
    // The player's setting.
    void SetKeepAwake(bool on);
    // False while the game is minimised or suspended.
    void SetInFront(bool inFront);
    // On quitting: lets the screen saver go for good, and waits a moment for an unanswered request and for
    // the service to hear the release.
    void Release();

    // The service has granted the hold and it has not been let go.
    bool IsHolding() const { return cookie.has_value(); }

private:
    ScreenSaver() = default;

    bool Wanted() const { return keepAwake && inFront && !released; }
    void Follow();
    void Hold();
    void Answered(QDBusPendingCallWatcher* call);
    void LetGo(uint grant);
    void ReportUnanswered(const QString& why);

    bool keepAwake = false;
    bool inFront = true;
    bool released = false;
    bool reportedUnanswered = false;
    // The unanswered request was reported so.
    bool reportedLate = false;
    // The request that the service has yet to answer, while its answer is still awaited.
    QDBusPendingCallWatcher* asking = nullptr;
    std::optional<uint> cookie;
    QDeadlineTimer quitting;
};
