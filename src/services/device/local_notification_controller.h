#pragma once

#include "platform/behaviour.h"

// Reminds a player who has left of the next fortune slip, and after five days of the game. It lives for the
// whole run.
class LocalNotificationController : public Behaviour {
    Q_OBJECT
    // For developers: both reminders, within seconds.
    SCENE_VALUE(bool, check, false)

public:
    // Replaces whatever is scheduled.
    void SetNotification();
    void ReserveNotification(const QString& title, const QString& text, int afterSec);
    static void NotificationAllCancel();

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override { paused ? SetNotification() : NotificationAllCancel(); }
    void OnApplicationQuit() override { SetNotification(); }

private:
    void InitializeIfNeed();

    bool _isInitialized = false;
};
