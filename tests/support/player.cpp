/*
 * Runs the whole game inside the test's process and plays it through synthetic mouse, key and
 * input-method events. The constructor sets the process-wide state and the stored values before it
 * builds the Application, since the game may read them as it starts. After that the test moves
 * game time on by running frames of TestClock. A tap by name goes from TryFind through
 * ReachablePoint, which waits for an uncovered point, to MovePointer, and ends with Release and
 * one frame. What the game does outwards is gathered in the player's lists, and Qt warnings become
 * test failures.
 */
#include "tests/support/player.h"

#include <QDir>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <QTest>

#include "app/l10n/language.h"
#include "persistence/storage/save_data.h"
#include "platform/camera.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/scenes.h"
#include "platform/views/button_view.h"
#include "platform/views/input_field_view.h"
#include "platform/views/text_view.h"
#include "screens/start/boot.h"
#include "wiring.h"

namespace {

constexpr QSize kWindowSize{540, 960};
// Counted in frames of the test clock, so a slow machine does not use it up.
constexpr double kPatience = 3;
constexpr double kSettleSeconds = 0.5;

// Makes no sound: the clips asked for are appended to the player's lists, muted or not. It keeps a
// bare pointer to the player, so the application that owns it has to go before those lists do.
class RecordedAudio : public AudioOutput {
public:
    explicit RecordedAudio(Player* player) : player(player) {}
    void PlayMusic(const QString& clip) override { player->music.append(clip); }
    void PlayOnce(const QString& clip) override { player->sounds.append(clip); }
    void SetMuted(bool) override {}

private:
    Player* player;
};

// Anything above info level fails the test but lets it run on, so one run can report several
// warnings. The offscreen plugin's notices about what it lacks are merely logged.
void FailOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool offscreenChatter = message.startsWith("This plugin does not support");
    if (type == QtDebugMsg || type == QtInfoMsg || offscreenChatter) return Log::Info(message);
    ADD_FAILURE() << context.category << ": " << message.toStdString();
}

// Searches depth first, parents before their children. The root itself is not tested, and the
// search goes on below a match, so nested matches are found too. Results are added to whatever
// `found` already holds.
void Collect(QQuickItem* root, const std::function<bool(QQuickItem*)>& wanted, QList<QQuickItem*>& found) {
    for (QQuickItem* child : root->childItems()) {
        if (wanted(child)) found.append(child);
        Collect(child, wanted, found);
    }
}

// An item counts as visible here when neither it nor an ancestor is hidden; text scrolled out of
// its list is therefore included.
QList<TextView*> TextsOnScreen() {
    QList<QQuickItem*> items;
    Collect(Camera::Main(), &QQuickItem::isVisible, items);
    QList<TextView*> texts;
    for (QQuickItem* item : items) {
        if (auto* text = qobject_cast<TextView*>(item)) texts.append(text);
    }
    return texts;
}

// Works from the innermost list outwards, so that each outer list is measured with the inner ones
// already scrolled. A list in which the item's centre already shows is left as it is.
void ScrollIntoView(QQuickItem* item) {
    for (QQuickItem* list = item->parentItem(); list; list = list->parentItem()) {
        if (!list->inherits("QQuickFlickable")) continue;
        const double y = item->mapToItem(list, item->boundingRect().center()).y();
        if (y > 0 && y < list->height()) continue;
        // Never below zero, because std::clamp needs its bounds in order even when the content is
        // shorter than the list. With a height of 400, content of 1000, an origin of 0 and
        // contentY at 0, a centre at 900 asks for 700 and gets 600, the end of the list.
        const double travel = std::max(list->property("contentHeight").toDouble() - list->height(), 0.0);
        const double top = list->property("originY").toDouble();
        const double centred = list->property("contentY").toDouble() + y - list->height() / 2;
        list->setProperty("contentY", std::clamp(centred, top, top + travel));
    }
}

// Names the item for messages by its named ancestors, outermost first, and its class, as in
// "exitDialog/yes/ButtonView". Ancestors without a name are left out, and null gives "nothing".
QString PathOf(const QQuickItem* item) {
    QString path = item ? item->metaObject()->className() : "nothing";
    for (; item; item = item->parentItem()) {
        if (!item->objectName().isEmpty()) path.prepend(item->objectName() + '/');
    }
    return path;
}

}  // namespace

Player::Player(const Options& options) : profile(options.profileFolder) {
    // Installed before the application exists, so that warnings given while it loads count as
    // well.
    qInstallMessageHandler(FailOnWarning);
    QLocale::setDefault(QLocale(options.locale));
    Clock::SetNow(options.now);
    Random::Seed(options.seed);
    Device::SetLinkOpener([this](const QString& url) { openedLinks.append(url); });
    // A value already in a kept profile stays, so a test can go on from what an earlier process
    // stored.
    if (!options.firstRun && !SaveData::BGConf.Exists()) SaveData::BGConf.Set(0);
    if (!options.loginBonus) {
        SaveData::FirstLoginAction.Set(1);
        SaveData::LoginBonusGetDate.Set(DateTime::MaxValue().ToString());
    }
    // After the defaults above, so that a test can override them, and before the application, so
    // that the game starts with the result.
    if (options.prepare) options.prepare();

    application = std::make_unique<Application>(std::make_unique<RecordedAudio>(this));
    QQuickWindow& window = application->Window();
    window.resize(kWindowSize);
    window.installEventFilter(this);
    window.show();
    window.requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 60'000));
    WireGame();
    // A scene opened directly skips the game's own start, so what that scene needs is made here.
    // With no scene named, `bare` changes nothing.
    if (!options.scene.isEmpty()) options.bare ? Language::SetLanguage() : Main::CreateRunLongObjects();

    QString scene = options.scene.isEmpty() ? kFirstScene : options.scene;
    // A path such as "look/Card.qml" is registered and loaded as the scene "Card".
    if (scene.endsWith(".qml")) {
        const QFileInfo file(SourcePath("tests/" + scene));
        scene = file.baseName();
        Scenes::Instance().AddScene(scene, QUrl::fromLocalFile(file.filePath()));
    }
    Scenes::Instance().Load(scene);
    TestClock::RunFrames();
}

Player::~Player() {
    // The application goes first, while the message handler still turns warnings into failures and
    // the link opener and the recording lists still exist.
    application.reset();
    Device::SetLinkOpener({});
    qInstallMessageHandler(nullptr);
    for (const QString& error : log.errors.filter("Exception in ")) ADD_FAILURE() << error.toStdString();
}

// Drawing every frame would take most of a test's time, so the window draws only when someone looks.
bool Player::eventFilter(QObject* /*watched*/, QEvent* event) {
    // Returning true swallows the event, so an update request reaches the window only while Draw
    // has set `drawing`.
    return event->type() == QEvent::UpdateRequest && !drawing;
}

// The event is sent, not posted, so the work is done on return. The window also polishes its items
// then, which brings positions set by layouts up to date before anyone measures them.
void Player::Draw() {
    const QScopedValueRollback allow(drawing, true);
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&application->Window(), &request);
}

// Each step searches below every match of the step before, at any depth, so "exitDialog/yes" finds
// the right "yes" even if several dialogs share the name. When no match is both visible and
// enabled the first one is returned, so the result may be hidden; null means that nothing matched.
QQuickItem* Player::TryFind(const QString& name) {
    QList<QQuickItem*> found{Camera::Main()};
    for (const QString& step : name.split('/')) {
        for (QQuickItem* within : std::exchange(found, {})) {
            Collect(
                within, [&](QQuickItem* item) { return item->objectName() == step; }, found);
        }
    }
    const auto shown =
        std::ranges::find_if(found, [](auto* item) { return item->isVisible() && item->isEnabled(); });
    return shown != found.end() ? *shown : found.value(0);
}

bool Player::Sees(const QString& name) {
    const QQuickItem* item = TryFind(name);
    return item && item->isVisible();
}

bool Player::Reads(const QString& part) {
    return std::ranges::any_of(TextsOnScreen(),
                               [&](const TextView* text) { return text->Text().contains(part); });
}

QStringList Player::ControlsUnder(const QString& name) {
    const QQuickItem* over = Find(name);
    const auto onCanvas = [](const QQuickItem* item) {
        return item->mapRectToItem(Camera::Main(), item->boundingRect());
    };
    // Boxes are compared in canvas coordinates, as the items have different parents. Edges that
    // merely touch do not count as lying over.
    const QRectF area = onCanvas(over);
    QList<QQuickItem*> controls;
    Collect(
        Camera::Main(),
        [&](QQuickItem* item) {
            const bool control = qobject_cast<ButtonView*>(item) || qobject_cast<InputFieldView*>(item);
            return control && item->isVisible() && item->isEnabled() && item != over &&
                   !over->isAncestorOf(item);
        },
        controls);
    QStringList under;
    for (const QQuickItem* control : controls) {
        if (onCanvas(control).intersects(area)) under << PathOf(control);
    }
    return under;
}

QString Player::Scene() const { return Scenes::Instance().ActiveName(); }

// Looks the item up afresh each time, so one that is created or replaced during the wait is still
// found. The last obstacle seen goes into the exception, to tell a missing item from a hidden or
// covered one.
QPointF Player::ReachablePoint(const std::function<QQuickItem*()>& find, const QString& name) {
    constexpr int kFramesBetweenLooks = 6;
    QString obstacle;
    for (double left = kPatience; left > 0; left -= kFramesBetweenLooks * TestClock::kFrame) {
        Draw();
        QQuickItem* item = find();
        obstacle = item ? "it is hidden" : "there is no such item";
        if (item && item->isVisible()) {
            ScrollIntoView(item);
            const QPointF point = item->mapToScene(item->boundingRect().center());
            if (Input::InSight(item)) return point;
            obstacle =
                "the tap would go to " + PathOf(Input::ItemsAt(Camera::Main()->ToWorld(point)).value(0));
        }
        TestClock::RunFrames(kFramesBetweenLooks);
    }
    throw std::runtime_error(QString("cannot tap %1 in %2: %3").arg(name, Scene(), obstacle).toStdString());
}

void Player::MovePointer(QPointF windowPoint, QEvent::Type type) {
    // Remembered so that Release lifts the button where the pointer last was.
    pointer = windowPoint;
    QQuickWindow* window = &application->Window();
    // The delay dates the event, from which lists take the speed of a flick.
    constexpr int kFrameMilliseconds = 16;
    if (type == QEvent::MouseButtonPress) QTest::mousePress(window, Qt::LeftButton, {}, pointer.toPoint());
    if (type == QEvent::MouseMove) QTest::mouseMove(window, pointer.toPoint(), kFrameMilliseconds);
    if (type == QEvent::MouseButtonRelease)
        QTest::mouseRelease(window, Qt::LeftButton, {}, pointer.toPoint());
}

void Player::Press(const QString& name) {
    MovePointer(ReachablePoint([&] { return TryFind(name); }, name), QEvent::MouseButtonPress);
}

void Player::Release() {
    MovePointer(pointer, QEvent::MouseButtonRelease);
    TestClock::RunFrames();
}

void Player::Tap(const QString& name) {
    Press(name);
    Release();
}

void Player::Tap(QQuickItem* item) {
    // The frames run while waiting may destroy the item; the QPointer then turns null and the tap
    // throws instead of touching freed memory.
    MovePointer(ReachablePoint([item = QPointer(item)] { return item.data(); }, PathOf(item)),
                QEvent::MouseButtonPress);
    Release();
}

void Player::TapAt(QPointF canvasPoint) { Drag(canvasPoint, canvasPoint, 0); }

void Player::Drag(QPointF from, QPointF to, double seconds) {
    Draw();
    MovePointer(Camera::Main()->mapToScene(from), QEvent::MouseButtonPress);
    // Zero seconds give zero frames, so for TapAt the loop and its division are skipped. With 18
    // frames, the ninth move is halfway and the last lands exactly on `to`.
    const int frames = qRound(seconds / TestClock::kFrame);
    for (int frame = 1; frame <= frames; ++frame) {
        TestClock::RunFrames();
        MovePointer(Camera::Main()->mapToScene(from + (to - from) * frame / frames), QEvent::MouseMove);
    }
    Release();
}

void Player::Type(const QString& name, const QString& text, bool endEditing) {
    Tap(name);
    QQuickWindow* window = &application->Window();
    // Select all and delete, so that the new text replaces the old instead of joining it.
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Delete);
    // A commit carries any text at once, including Japanese, for which there are no single keys.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(window->focusObject(), &commit);
    // In a field of several lines Return would add a line break.
    if (endEditing && window->focusObject()->inherits("QQuickTextInput"))
        QTest::keyClick(window, Qt::Key_Return);
    TestClock::RunFrames();
}

void Player::Choose(const QString& dropdown, int option) {
    Tap(dropdown);
    // Searched for on the whole canvas, not below the dropdown, so the list of options may be
    // opened anywhere.
    Tap(QString("option%1").arg(option));
}

void Player::PressBack() {
    QTest::keyClick(&application->Window(), Qt::Key_Escape);
    TestClock::RunFrames();
}

void Player::Wait(double seconds) {
    TestClock::RunSeconds(seconds);
    Draw();
}

void Player::WaitUntil(const std::function<bool()>& condition, double seconds) {
    if (!TestClock::RunUntil(condition, seconds))
        throw std::runtime_error("waited in vain in " + Scene().toStdString());
}

void Player::WaitFor(const QString& name, double seconds) {
    if (!TestClock::RunUntil([&] { return Sees(name); }, seconds)) {
        throw std::runtime_error(QString("%1 never appeared in %2").arg(name, Scene()).toStdString());
    }
}

void Player::WaitForScene(const QString& name, double seconds) {
    if (!TestClock::RunUntil([&] { return Scene() == name; }, seconds)) {
        throw std::runtime_error(QString("%1 never followed %2").arg(name, Scene()).toStdString());
    }
    Wait(0.25);
}

void Player::Screenshot(const QString& state) {
    Wait(kSettleSeconds);
    const QString language = application->Engine().uiLanguage().left(2);
    const QString name = Scene() + (state.isEmpty() ? "" : '-' + state) + '.' + language + ".png";
    const QDir folder(BuildPath("screenshots"));
    // The software renderer draws smooth corners only at the canvas's own size.
    QQuickWindow& window = application->Window();
    const QSize size = window.size();
    window.resize(Camera::kCanvasSize.toSize());
    // Delivers the resize, so that the picture is taken at the new size.
    QCoreApplication::processEvents();
    const QImage picture =
        window.grabWindow().scaled(kWindowSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    window.resize(size);
    QCoreApplication::processEvents();
    EXPECT_TRUE(folder.mkpath(".") && picture.save(folder.filePath(name), nullptr, 80));
    // Expectations rather than assertions, so that all overflowing texts are reported in one run.
    for (const TextView* text : TextsOnScreen()) {
        EXPECT_FALSE(text->property("overflows").toBool())
            << name.toStdString() << ": \"" << text->Text().toStdString() << "\" overflows its box";
    }
}
