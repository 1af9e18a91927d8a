#pragma once

#include <QQuickItem>

#include "platform/application.h"
#include "platform/date_time.h"
#include "tests/support/fixtures.h"

// Plays the real game as a person does: real taps on an offscreen window, with the clock in the test's hand.
// Any QML warning, and any exception that the frame loop had to catch, fails the test. The game has run-long
// statics, so a process holds one Player; CTest starts each test by itself.
//
// Items are named by objectName; "exitDialog/yes" is the "yes" inside "exitDialog". Of several items with one
// name the one on screen is taken.
class Player : QObject {
public:
    struct Options {
        // The device's locale.
        QString locale = "ja_JP";
        // A scene, or the path of a QML file below tests/, to open at once, with the run-long objects made.
        // When empty the game starts at its first scene, and the test goes on with WaitForScene("Title").
        QString scene;
        // A profile that outlives the test's process; a temporary one when empty.
        QString profileFolder;
        DateTime now{2026, 4, 15, 12, 0, 0};
        std::uint64_t seed = 1;
        // Runs with the profile open, before the game starts: for stored values and settings.
        std::function<void()> prepare;
        // Otherwise the profile has been through the first-run pages.
        bool firstRun = false;
        // Otherwise no login bonus ever falls due, to cover the title and change the balances.
        bool loginBonus = false;
        // Only the platform layer: no run-long objects, and so no start-up requests.
        bool bare = false;
    };

    // Returns with the first scene on screen.
    explicit Player(const Options& options);
    Player() : Player(Options()) {}
    ~Player() override;

    // Throws, and so ends the test, when there is no such item of the type.
    template <typename T = QQuickItem>
    T* Find(const QString& name) {
        T* item = qobject_cast<T*>(TryFind(name));
        if (!item) throw std::runtime_error("no such item: " + name.toStdString());
        return item;
    }
    QQuickItem* TryFind(const QString& name);
    bool Sees(const QString& name);
    QString TextOf(const QString& name) { return Find(name)->property("text").toString(); }
    // Whether any text on screen holds `part`.
    bool Reads(const QString& part);
    // The paths of the buttons and fields on screen, the board's squares and pieces among them, that the
    // item lies over in part, whether or not they take taps at the moment.
    QStringList ControlsUnder(const QString& name);
    QString Scene() const;

    // Scrolls the item into view, waits up to three seconds for it to be shown and uncovered, taps its centre
    // and lets one frame pass. Throws when it stays hidden or covered.
    void Tap(const QString& name);
    void Tap(QQuickItem* item);
    // Taps whatever is at a point of the canvas.
    void TapAt(QPointF canvasPoint);
    void Press(const QString& name);
    void Release();
    // Presses at `from`, moves to `to` over `seconds` and releases.
    void Drag(QPointF from, QPointF to, double seconds = 0.3);
    // Replaces the field's text through the input method and presses Return in a one-line field.
    // Without `endEditing` the field keeps its focus, as after typing on a phone's keyboard.
    void Type(const QString& name, const QString& text, bool endEditing = true);
    void Choose(const QString& dropdown, int option);
    void PressBack();

    void Wait(double seconds);
    // These throw when the time is up.
    void WaitUntil(const std::function<bool()>& condition, double seconds = 30);
    void WaitFor(const QString& name, double seconds = 30);
    // Also lets the scene fade in.
    void WaitForScene(const QString& name, double seconds = 30);

    // Saves build/screenshots/<scene>[-<state>].<ja|en|zh>.png after half a second for animations to settle,
    // and fails for each text on screen that overflows its box.
    void Screenshot(const QString& state = {});

    Application& Game() { return *application; }

    // What the game has done to the outside world.
    QStringList sounds;
    QStringList music;  // an empty name for each stop
    QStringList openedLinks;
    LogRecorder log;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Draw();
    QPointF ReachablePoint(const std::function<QQuickItem*()>& find, const QString& name);
    void MovePointer(QPointF windowPoint, QEvent::Type type);

    TestProfile profile;
    std::unique_ptr<Application> application;
    QPointF pointer;
    bool drawing = false;
};

// A test that runs once in each language; GetParam() is the locale for Player::Options.
//     using TitleLook = LanguageTest;
//     TEST_P(TitleLook, ...) { Player player({.locale = GetParam()}); ... }
//     IN_EVERY_LANGUAGE(TitleLook);
class LanguageTest : public testing::TestWithParam<const char*> {};

#define IN_EVERY_LANGUAGE(Suite)                                                    \
    INSTANTIATE_TEST_SUITE_P(In, Suite, testing::Values("ja_JP", "en_US", "zh_CN"), \
                             [](const auto& test) { return std::string(test.param, 2); })
