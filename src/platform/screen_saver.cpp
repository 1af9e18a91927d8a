#include "platform/screen_saver.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QThread>
#include <QTimer>
#include <limits>

#include "platform/device.h"
#include "platform/log.h"

namespace {

constexpr const char* kInterface = "org.freedesktop.ScreenSaver";
// The request itself waits for ever, so that a late grant still reaches us to be let go.
constexpr int kNoTimeOut = std::numeric_limits<int>::max();

QDBusMessage Call(const char* method) {
    return QDBusMessage::createMethodCall(ScreenSaver::kService, ScreenSaver::kPath, kInterface, method);
}

}  // namespace

ScreenSaver& ScreenSaver::Instance() {
    static ScreenSaver instance;
    return instance;
}

void ScreenSaver::Reset() {
    if (cookie) LetGo(*std::exchange(cookie, std::nullopt));
    asking = nullptr;
    keepAwake = released = reportedUnanswered = reportedLate = false;
    inFront = true;
}

void ScreenSaver::SetKeepAwake(bool on) {
    keepAwake = on;
    Follow();
}

void ScreenSaver::SetInFront(bool front) {
    inFront = front;
    Follow();
}

void ScreenSaver::Release() {
    if (std::exchange(released, true)) return;
    // The answer comes through the event loop, which quitting no longer runs.
    quitting = QDeadlineTimer(kAnswerMilliseconds + kQuitMilliseconds);
    for (const QDeadlineTimer answer(kAnswerMilliseconds); asking && !answer.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (asking) QThread::msleep(1);
    }
    if (asking) Log::Warning("The screen saver service has not answered before the game's end");
    asking = nullptr;
    if (cookie) LetGo(*std::exchange(cookie, std::nullopt));
}

void ScreenSaver::Follow() {
    if (Wanted() && !cookie && !asking) Hold();
    if (!Wanted() && cookie) LetGo(*std::exchange(cookie, std::nullopt));
}

void ScreenSaver::Hold() {
    // Without the address there is no session bus, and nothing would answer.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return ReportUnanswered("there is no session bus");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return ReportUnanswered(bus.lastError().message());

    QDBusMessage inhibit = Call("Inhibit");
    inhibit << Device::ProductName() << QString("The player keeps the screen awake during play");
    auto* const call = new QDBusPendingCallWatcher(bus.asyncCall(inhibit, kNoTimeOut), this);
    asking = call;
    connect(call, &QDBusPendingCallWatcher::finished, this, &ScreenSaver::Answered);
    QTimer::singleShot(kAnswerMilliseconds, call, [this, call] {
        if (asking != call) return;
        reportedLate = true;
        ReportUnanswered(QString("no answer within %1 s").arg(kAnswerMilliseconds / 1000));
    });
}

void ScreenSaver::Answered(QDBusPendingCallWatcher* call) {
    call->deleteLater();
    const bool awaited = std::exchange(asking, asking == call ? nullptr : asking) == call;
    const QDBusPendingReply<uint> reply = *call;
    if (reply.isError()) {
        if (awaited) ReportUnanswered(reply.error().message());
        return;
    }
    // A grant that nobody waits for any more, from an earlier run, or once the screen need not be held, goes
    // back at once. One that comes after the bound is taken, and the log takes back its word.
    if (!awaited || cookie || !Wanted()) return LetGo(reply.value());
    if (std::exchange(reportedLate, false))
        Log::Info("The screen saver service has answered after all: the screen is kept awake");
    cookie = reply.value();
    // The setting or the window may have changed while the service was asked.
    Follow();
}

void ScreenSaver::LetGo(uint grant) {
    QDBusMessage uninhibit = Call("UnInhibit");
    uninhibit << grant;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (released) {
        bus.call(uninhibit, QDBus::Block, static_cast<int>(std::max<qint64>(quitting.remainingTime(), 1)));
    } else {
        bus.asyncCall(uninhibit, kAnswerMilliseconds);
    }
}

void ScreenSaver::ReportUnanswered(const QString& why) {
    if (std::exchange(reportedUnanswered, true)) return;
    Log::Warning("The screen cannot be kept awake, since no screen saver service answers: " + why);
}

#include "moc_screen_saver.cpp"
