#include "platform/screen_saver.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include "platform/device.h"
#include "platform/log.h"

namespace {

constexpr const char* kInterface = "org.freedesktop.ScreenSaver";
constexpr int kAnswerMilliseconds = 5000;
constexpr int kQuitMilliseconds = 1000;

QDBusMessage Call(const char* method) {
    return QDBusMessage::createMethodCall(ScreenSaver::kService, ScreenSaver::kPath, kInterface, method);
}

}  // namespace

ScreenSaver& ScreenSaver::Instance() {
    static ScreenSaver instance;
    return instance;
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
    released = true;
    if (cookie) LetGo(true);
}

void ScreenSaver::Follow() {
    if (Wanted() && !cookie && !asking) Hold();
    if (!Wanted() && cookie) LetGo(false);
}

void ScreenSaver::Hold() {
    // Without the address there is no session bus, and nothing would answer.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return ReportUnanswered("there is no session bus");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return ReportUnanswered(bus.lastError().message());

    QDBusMessage inhibit = Call("Inhibit");
    inhibit << Device::ProductName() << QString("The player keeps the screen awake during play");
    asking = true;
    auto* const answer = new QDBusPendingCallWatcher(bus.asyncCall(inhibit, kAnswerMilliseconds), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        asking = false;
        const QDBusPendingReply<uint> reply = *call;
        if (reply.isError()) return ReportUnanswered(reply.error().message());
        cookie = reply.value();
        // The setting or the window may have changed while the service was asked.
        Follow();
    });
}

void ScreenSaver::LetGo(bool wait) {
    QDBusMessage uninhibit = Call("UnInhibit");
    uninhibit << *std::exchange(cookie, std::nullopt);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (wait) {
        bus.call(uninhibit, QDBus::Block, kQuitMilliseconds);
    } else {
        bus.asyncCall(uninhibit, kAnswerMilliseconds);
    }
}

void ScreenSaver::ReportUnanswered(const QString& why) {
    if (std::exchange(reportedUnanswered, true)) return;
    Log::Warning("The screen cannot be kept awake, since no screen saver service answers: " + why);
}

#include "moc_screen_saver.cpp"
