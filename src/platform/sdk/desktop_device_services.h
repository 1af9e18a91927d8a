#pragma once

#include <QPointer>

#include "platform/sdk/device_services.h"

// Keeps the schedule in the profile. What falls due while the game is minimised goes to the desktop, through
// the program that the setting "notifier" names; nothing can be shown once the game has ended.
class DesktopNotifications : public NotificationService {
public:
    static QList<Notification> Scheduled();

    void RegisterChannel(const Channel& channel) override;
    void Send(const Notification& notification, const QString& channelId) override;
    void CancelAll() override;

private:
    QPointer<QObject> timers;
};

// A desktop needs no permissions; the settings "permissionReply" and "permissionText" can say otherwise.
class DesktopPermissions : public PermissionService {
public:
    void RequestPermissions(const Request& request, Receiver receiver) override;
};
