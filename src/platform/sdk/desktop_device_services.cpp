/*
 * Keeps the latest channel and the list of scheduled notifications in one state file, and times
 * the notifications with Qt timers. Send writes the file first and then starts a timer; when that
 * fires, ShowOnDesktop shows the message only if the game is paused. The file is a record: no
 * timer is started from it, and an entry stays after its timer has fired, until CancelAll.
 */
#include "platform/sdk/desktop_device_services.h"

#include <QJsonArray>
#include <QProcess>
#include <QQuickWindow>

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/sdk/desktop_support.h"

namespace {

constexpr char kState[] = "notifications";
constexpr char kScheduled[] = "scheduled";

// The channel and the schedule share one file, so the whole state is read, one member changed and
// all of it written back. An equal value spares the write, as when the same channel is registered
// again.
void Remember(const QString& name, const QJsonValue& value) {
    QJsonObject state = Desktop::LoadState(kState);
    if (state.value(name) == value) return;
    state[name] = value;
    // As a phone's service would, the game goes on when the stand-in cannot write its file, as on a full
    // disk.
    try {
        Desktop::StoreState(kState, state);
    } catch (const std::runtime_error& error) {
        Log::Error(QString("The notifications' stand-in could not remember this: %1").arg(error.what()));
    }
}

QJsonArray Schedule() { return Desktop::LoadState(kState).value(kScheduled).toArray(); }

void ShowOnDesktop(const NotificationService::Notification& notification) {
    if (!Application::Instance().IsPaused()) return;
    Log::Info("Notification: " + notification.text);
    Application::Instance().Window().alert(0);
    const QString notifier = Desktop::Setting("notifier").toString();
    // The "--" ends the notifier's options, so a title such as "-5 lives" is taken as text.
    if (!notifier.isEmpty() &&
        !QProcess::startDetached(notifier, {"--", notification.title, notification.text})) {
        Log::Warning("Notifications need the program " + notifier);
    }
}

}  // namespace

QList<NotificationService::Notification> DesktopNotifications::Scheduled() {
    QList<Notification> notifications;
    for (const QJsonValue entry : Schedule()) {
        notifications.append({.title = entry["title"].toString(),
                              .text = entry["text"].toString(),
                              .fireTime = DateTime::TryParse(entry["at"].toString()).value_or(DateTime())});
    }
    return notifications;
}

void DesktopNotifications::RegisterChannel(const Channel& channel) {
    Remember("channel", QJsonObject{{"id", channel.id}, {"name", channel.name}});
}

void DesktopNotifications::Send(const Notification& notification, const QString& channelId) {
    Remember(kScheduled,
             Schedule() << QJsonObject{{"channel", channelId},
                                       {"title", notification.title},
                                       {"text", notification.text},
                                       {"at", DateTimeExtensions::ToPattern(notification.fireTime)}});

    // No frames run while the game is minimised, so this waits in real time.
    const double milliseconds = (notification.fireTime - Clock::Now()).TotalSeconds() * 1000;
    // The timer takes an int of milliseconds, about 24.8 days at most: 30 days make 2,592,000,000,
    // beyond 2,147,483,647. Such a notification stands in the schedule but gets no timer.
    if (milliseconds > std::numeric_limits<int>::max()) return;
    if (!timers) timers = new QObject(&Application::Instance());
    QTimer::singleShot(static_cast<int>(std::max(milliseconds, 0.0)), Qt::PreciseTimer, timers,
                       [notification] { ShowOnDesktop(notification); });
}

void DesktopNotifications::CancelAll() {
    // Destroying the timers' context object drops the pending shots; the QPointer then reads null,
    // so the next Send makes a new one.
    delete timers;
    Remember(kScheduled, QJsonArray());
}

void DesktopPermissions::RequestPermissions(const Request& /*request*/, Receiver receiver) {
    Desktop::Later(std::bind_front(receiver, Desktop::Setting("permissionReply").toString(),
                                   Desktop::Setting("permissionText").toString()));
}
