#pragma once

#include <QStringList>
#include <functional>

#include "platform/date_time.h"
#include "platform/sdk/phone_service.h"

// Shows messages at a later time, while the game is in the background.
class NotificationService : public PhoneService<NotificationService> {
public:
    static constexpr int kHighImportance = 4;

    struct Channel {
        QString id, name, description;
        int importance = 0;
    };
    struct Notification {
        QString title, text, smallIcon, largeIcon;
        DateTime fireTime;  // by the device's clock
    };

    virtual void RegisterChannel(const Channel& channel) = 0;
    virtual void Send(const Notification& notification, const QString& channelId) = 0;
    virtual void CancelAll() = 0;
};

// Asks the player for the phone's runtime permissions.
class PermissionService : public PhoneService<PermissionService> {
public:
    struct Request {
        // Whether the explanation may be shown first.
        bool useDialog = false;
        QString title, message, button;
        QStringList permissions;
    };
    // The name of one of the replies of BM::RuntimePermissions, and its text.
    using Receiver = std::function<void(const QString& reply, const QString& text)>;

    virtual void RequestPermissions(const Request& request, Receiver receiver) = 0;
};
